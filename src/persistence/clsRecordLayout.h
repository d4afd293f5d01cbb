#pragma once
// The layout of one fixed-size record of the save and coach files, kept once as a
// table of its fields in file order (name, type, width, which entries are used
// and how each is taken from and put back into the object). The same table
// writes a record and reads it back, so the two directions cannot drift apart.
//
// Reading happens in two steps: the record's bytes are checked where they lie
// in the file (every used value against its accepted range, every real for
// being a finite number), without touching any object; only then are they put
// into an object. Read does both at once; Check only checks and moves on;
// Decode keeps a copy of the checked record, so a caller can check a whole file
// first and apply nothing until all of it was found sound. Nothing is built per
// field on the way: values go straight from the bytes to the object's setters.
//
// The table is compiled, as it is built, into one step per field (a block laid
// inline is one step) with the field's place, its used entries and whether its
// values need a range check worked out once. A field held in a public member,
// an array the object holds as a plain run of entries and a text the object
// can show without a copy are written and read by their step alone, with no
// call through an accessor; every other field goes through its accessors.
// Where the type can be made empty, each field held in a public member (and
// each run the layout marks as an array member of the object) is also found
// where it lies in every object of the type, and such fields next to each
// other in both the object and the record move as one copy of bytes.
//
// Every array lies inline from element 0; the entries a field does not use (and
// element 0 always, unless a field says otherwise) are written as zero bytes and
// ignored on reading. An array can be bounded by a count field of the same
// record: entries past the count are written as zero bytes and not applied.
#include "platform/BinaryFile.h"

#include <cmath>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

enum class FieldType { Integer, Long, Double, Text };

// A field apart from how it reaches the object: its place and width in the
// record, the entries it uses and the values it accepts on reading.
struct FieldShape {
    std::string sName;
    FieldType type = FieldType::Integer;
    std::size_t nTextWidth = 0; // characters of one text element
    int iElements = 1;          // elements in the file (an array 0..n has n + 1)
    int iFirst = 0;             // first and last used entry; iFirst > iLast: none used
    int iLast = 0;
    long long lMin = std::numeric_limits<long long>::min(); // accepted when read
    long long lMax = std::numeric_limits<long long>::max();
    std::string sCountField; // used entries stop at this field's value
    int iCountField = -1;    // that field's place in the record
    std::size_t nOffset = 0; // of element 0 from the start of the record

    std::size_t ElementWidth() const {
        switch (type) {
        case FieldType::Integer: return 2;
        case FieldType::Long: return 4;
        case FieldType::Double: return 8;
        case FieldType::Text: return nTextWidth;
        }
        return 0;
    }
    std::size_t Width() const { return ElementWidth() * static_cast<std::size_t>(iElements); }
    std::string ElementName(int i) const {
        std::string s;
        if (iElements > 1) {
            s = std::to_string(i);
            s.insert(s.begin(), '(');
            s.push_back(')');
        }
        return s;
    }
};

// The used entries of fields whose values can be refused, laid out flat by
// kind: a sound record passes them in a few instructions an entry, with no
// choice made per field, and only one that fails is gone through again field
// by field to name what was refused. A field's count is not taken into
// account: every entry from its first to its last used one is listed.
class QuickChecks {
public:
    void Add(const FieldShape& f);
    // Every entry listed is inside its range, and every real a finite number.
    bool Sound(const std::uint8_t* pRecord) const {
        bool bOut = m_bNone;
        // In range exactly when its distance above the least value, taken
        // modulo 2^32, is at most the width of the range: one comparison.
        for (const Ranged& c : m_shorts) {
            std::int16_t v;
            std::memcpy(&v, pRecord + c.nAt, 2);
            bOut |= static_cast<std::uint32_t>(static_cast<std::int32_t>(v)) - c.uMin > c.uWidth;
        }
        for (const Ranged& c : m_longs) {
            std::int32_t v;
            std::memcpy(&v, pRecord + c.nAt, 4);
            bOut |= static_cast<std::uint32_t>(v) - c.uMin > c.uWidth;
        }
        // A real is infinite or not a number exactly when its exponent bits are all set.
        constexpr std::uint64_t kExponent = 0x7FF0000000000000ull;
        for (const std::uint32_t nAt : m_reals) {
            std::uint64_t u;
            std::memcpy(&u, pRecord + nAt, 8);
            bOut |= (u & kExponent) == kExponent;
        }
        return !bOut;
    }

private:
    // A range cut to what the type holds: the least value as its 32 bits,
    // and the width.
    struct Ranged {
        std::uint32_t nAt = 0;
        std::uint32_t uMin = 0, uWidth = 0;
    };
    std::vector<Ranged> m_shorts, m_longs;
    std::vector<std::uint32_t> m_reals;
    // An entry no value passes: every record goes through the full check.
    bool m_bNone = false;
};

// A record's fields in file order, shared by its layout and by the values read
// with it.
class RecordShape {
public:
    explicit RecordShape(std::string sRecord) : m_sRecord(std::move(sRecord)) {}

    const std::string& Name() const { return m_sRecord; }
    std::size_t Size() const { return m_nSize; }
    const std::vector<FieldShape>& Fields() const { return m_fields; }
    // The field's place in the record; a name the record has not is a fault of the program.
    std::size_t IndexOf(const std::string& sField) const;

    // Building, field by field in file order.
    void Add(FieldShape f);
    FieldShape& Last() { return m_fields.back(); }
    void CountLastBy(const std::string& sCountField);
    void Recount();

    // One element of a field from the record's bytes.
    static long long NumberAt(const FieldShape& f, const std::uint8_t* pRecord, int i) {
        const std::uint8_t* q = pRecord + f.nOffset + static_cast<std::size_t>(i) * f.ElementWidth();
        if (f.type == FieldType::Integer) {
            std::int16_t v;
            std::memcpy(&v, q, 2);
            return v;
        }
        std::int32_t v;
        std::memcpy(&v, q, 4);
        return v;
    }
    static double RealAt(const FieldShape& f, const std::uint8_t* pRecord, int i) {
        double d;
        std::memcpy(&d, pRecord + f.nOffset + static_cast<std::size_t>(i) * 8, 8);
        return d;
    }
    static std::string TextAt(const FieldShape& f, const std::uint8_t* pRecord, int i);

    // The entries of a field in use: its own range, cut at its count field's
    // value, which countOf gives for the count field.
    template <class CountOf>
    std::pair<int, int> UsedRange(const FieldShape& f, CountOf countOf) const {
        int iLast = f.iLast;
        if (f.iCountField >= 0) {
            const long long lCount = countOf(m_fields[static_cast<std::size_t>(f.iCountField)]);
            if (lCount < iLast)
                iLast = static_cast<int>(lCount < f.iFirst - 1 ? f.iFirst - 1 : lCount);
        }
        return {f.iFirst, iLast};
    }
    std::pair<int, int> UsedRange(const FieldShape& f, const std::uint8_t* pRecord) const {
        return UsedRange(f, [pRecord](const FieldShape& c) { return NumberAt(c, pRecord, 0); });
    }

    // Checks every used value of a record lying at pRecord (nAt bytes into the
    // file sFile): a FileFormatError names the first field that is out of range.
    void Check(const std::uint8_t* pRecord, const std::string& sFile, std::size_t nAt) const;

private:
    std::string m_sRecord;
    std::vector<FieldShape> m_fields;
    std::unordered_map<std::string, std::size_t> m_index;
    std::size_t m_nSize = 0;
    // The fields whose values can be refused: reals, and numbers whose range is
    // narrower than their type's, each with what its check reads laid out once.
    struct CheckedField {
        std::size_t iField = 0;
        std::size_t nOffset = 0; // of element 0
        FieldType type = FieldType::Integer;
        int iFirst = 0, iLast = 0;
        int iCountField = -1;
        long long lMin = 0, lMax = 0;
    };
    std::vector<CheckedField> m_checked;
    // The same entries flat, when none of those fields is bounded by a count.
    QuickChecks m_quick;
    bool m_bQuick = false;
    [[noreturn, gnu::cold, gnu::noinline]] void RefuseRead(const FieldShape& f, int i, const std::uint8_t* p,
                                                           const std::string& sFile, std::size_t nAt) const;
};

// A record as read from a file and found sound, kept by itself; its values by
// field name.
class RecordValues {
public:
    RecordValues() = default;
    RecordValues(std::shared_ptr<const RecordShape> pShape, const std::uint8_t* pRecord)
        : m_pShape(std::move(pShape)), m_bytes(pRecord, pRecord + m_pShape->Size()) {}

    long long Int(const std::string& sField, int iElement = 0) const {
        return RecordShape::NumberAt(At(sField, iElement), m_bytes.data(), iElement);
    }
    double Real(const std::string& sField, int iElement = 0) const {
        return RecordShape::RealAt(At(sField, iElement), m_bytes.data(), iElement);
    }
    std::string Text(const std::string& sField, int iElement = 0) const {
        return RecordShape::TextAt(At(sField, iElement), m_bytes.data(), iElement);
    }
    const std::uint8_t* Bytes() const { return m_bytes.data(); }
    bool Empty() const { return m_bytes.empty(); }

private:
    const FieldShape& At(const std::string& sField, int iElement) const;

    std::shared_ptr<const RecordShape> m_pShape;
    std::vector<std::uint8_t> m_bytes;
};

template <class T>
class clsRecordLayout {
public:
    using NumberGetter = std::function<long long(T&, int)>;
    using NumberSetter = std::function<void(T&, int, long long)>;
    using RealGetter = std::function<double(T&, int)>;
    using RealSetter = std::function<void(T&, int, double)>;
    using TextGetter = std::function<std::string(T&, int)>;
    using TextSetter = std::function<void(T&, int, const std::string&)>;

    // How one field reaches the object; the setters of a field that is not
    // read back, and the getters of one that is not written, are empty.
    struct Access {
        NumberGetter getNumber;
        NumberSetter setNumber;
        RealGetter getReal;
        RealSetter setReal;
        TextGetter getText;
        TextSetter setText;
        // An array whose entries are not bounded by a count is taken and put
        // whole, entries first to last at their own places.
        std::function<void(T&, long long*)> getNumbers;
        std::function<void(T&, const long long*)> setNumbers;
        std::function<void(T&, double*)> getReals;
        std::function<void(T&, const double*)> setReals;
        // A scalar held in a public member is reached directly (an Integer
        // member may stand in a Long field).
        std::int16_t T::*pInteger = nullptr;
        std::int32_t T::*pLong = nullptr;
        double T::*pDouble = nullptr;
        // An array held as a plain run of entries of the field's type is
        // reached at its entry 0, which run(object, iRunArg) gives.
        void* (*run)(T&, int) = nullptr;
        int iRunArg = 0;
        // The run is an array member of the object itself (InObject).
        bool bRunInObject = false;
        // A text the object shows without a copy, and one it takes from a
        // view of the record's characters.
        std::string_view (*textView)(T&) = nullptr;
        void (*textSet)(T&, std::string_view) = nullptr;
        // A field of a block laid inline belongs to that block's own layout.
        int iBlock = -1;
        bool Gets() const { return getNumber || getReal || getText; }
        bool Sets() const { return setNumber || setReal || setText; }
    };

    // A block laid inline: its fields are the layout's fields from iFirst on,
    // and whole it is written and read by its own layout, on the object acc gives.
    struct BlockUse {
        std::size_t iFirst = 0, nFields = 0;
        std::function<void(T&, std::uint8_t*)> write;
        std::function<void(T&, const std::uint8_t*)> apply;
    };

    explicit clsRecordLayout(std::string sRecord) : m_pShape(std::make_shared<RecordShape>(std::move(sRecord))) {}
    // A copy has a table of its own, so fields added to it stay its own.
    clsRecordLayout(const clsRecordLayout& o)
        : m_pShape(std::make_shared<RecordShape>(*o.m_pShape)), m_access(o.m_access), m_blocks(o.m_blocks),
          m_steps(o.m_steps), m_plan(o.m_plan), m_members(o.m_members), m_spans(o.m_spans), m_checks(o.m_checks),
          m_quickWrites(o.m_quickWrites) {}
    clsRecordLayout& operator=(const clsRecordLayout& o) {
        if (this != &o) {
            m_pShape = std::make_shared<RecordShape>(*o.m_pShape);
            m_access = o.m_access;
            m_blocks = o.m_blocks;
            m_steps = o.m_steps;
            m_plan = o.m_plan;
            m_members = o.m_members;
            m_spans = o.m_spans;
            m_checks = o.m_checks;
            m_quickWrites = o.m_quickWrites;
        }
        return *this;
    }
    clsRecordLayout(clsRecordLayout&&) noexcept = default;
    clsRecordLayout& operator=(clsRecordLayout&&) noexcept = default;

    const std::string& Name() const { return m_pShape->Name(); }
    std::size_t Size() const { return m_pShape->Size(); }
    const std::vector<FieldShape>& Fields() const { return m_pShape->Fields(); }
    const std::shared_ptr<const RecordShape> Shape() const { return m_pShape; }
    // Offset of a field's element 0 from the start of the record.
    std::size_t OffsetOf(const std::string& sField) const { return Fields()[m_pShape->IndexOf(sField)].nOffset; }

    // The value of one element of a Integer or Long field of an object, and
    // storing one, by the field's place in the record.
    long long GetNumber(std::size_t iField, T& obj, int i) const { return m_access.at(iField).getNumber(obj, i); }
    void SetNumber(std::size_t iField, T& obj, int i, long long v) const { m_access.at(iField).setNumber(obj, i, v); }

    // ---- Building the table, field by field in file order ----

    // Scalars held in a public member.
    clsRecordLayout& Integer(const std::string& sName, std::int16_t T::*p) {
        return Add(Shape(sName, FieldType::Integer), MemberAccess(p));
    }
    clsRecordLayout& Long(const std::string& sName, std::int32_t T::*p) {
        return Add(Shape(sName, FieldType::Long), MemberAccess(p));
    }
    clsRecordLayout& Double(const std::string& sName, double T::*p) {
        Access a;
        a.getReal = [p](T& t, int) { return t.*p; };
        a.setReal = [p](T& t, int, double d) { t.*p = d; };
        a.pDouble = p;
        return Add(Shape(sName, FieldType::Double), std::move(a));
    }
    // A Long in the file for an Integer member (widened on writing, checked on reading).
    clsRecordLayout& LongOfInteger(const std::string& sName, std::int16_t T::*p) {
        Add(Shape(sName, FieldType::Long), MemberAccess(p));
        return Range(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    }

    // Scalars reached through accessors.
    template <class G, class S>
    clsRecordLayout& IntegerBy(const std::string& sName, G get, S set) {
        return Number(sName, FieldType::Integer, NumberGet(get), NumberSet<std::int16_t>(set));
    }
    template <class G, class S>
    clsRecordLayout& LongBy(const std::string& sName, G get, S set) {
        return Number(sName, FieldType::Long, NumberGet(get), NumberSet<std::int32_t>(set));
    }
    template <class G, class S>
    clsRecordLayout& DoubleBy(const std::string& sName, G get, S set) {
        Access a;
        a.getReal = RealGet(get);
        a.setReal = RealSet(set);
        return Add(Shape(sName, FieldType::Double), std::move(a));
    }
    // A fixed text of n characters: written from the getter (cut or padded with
    // blanks), handed to the setter on reading as the full field, blanks included.
    // A getter without captures that gives a std::string_view is called
    // straight, with no text built on the way; so is a setter without captures
    // that takes one, handed the record's own characters when they are plain
    // ASCII (the same text the code page's conversion would give).
    template <class G, class S>
    clsRecordLayout& Text(const std::string& sName, std::size_t n, G get, S set) {
        FieldShape f = Shape(sName, FieldType::Text);
        f.nTextWidth = n;
        Access a;
        a.getText = TextGet(get);
        a.setText = TextSet(set);
        if constexpr (std::is_empty_v<G> && std::is_default_constructible_v<G> &&
                      std::is_same_v<decltype(get(std::declval<T&>(), 0)), std::string_view>)
            a.textView = [](T& t) { return G{}(t, 0); };
        if constexpr (std::is_empty_v<S> && std::is_default_constructible_v<S> &&
                      std::is_invocable_v<S, T&, int, std::string_view>)
            a.textSet = [](T& t, std::string_view v) { S{}(t, 0, v); };
        return Add(std::move(f), std::move(a));
    }

    // Arrays of iElements elements (entries 0 .. iElements - 1) of which entries
    // iFirst .. iLast are used, reached through get(object, i) and set(object, i, value).
    template <class G, class S>
    clsRecordLayout& IntegerArray(const std::string& sName, int iElements, int iFirst, int iLast, G get, S set) {
        NumberArray(sName, FieldType::Integer, iElements, iFirst, iLast, NumberGet(get), NumberSet<std::int16_t>(set));
        return Whole<long long, std::int16_t>(iFirst, iLast, get, set, m_access.back().getNumbers, m_access.back().setNumbers);
    }
    template <class G, class S>
    clsRecordLayout& LongArray(const std::string& sName, int iElements, int iFirst, int iLast, G get, S set) {
        NumberArray(sName, FieldType::Long, iElements, iFirst, iLast, NumberGet(get), NumberSet<std::int32_t>(set));
        return Whole<long long, std::int32_t>(iFirst, iLast, get, set, m_access.back().getNumbers, m_access.back().setNumbers);
    }
    template <class G, class S>
    clsRecordLayout& DoubleArray(const std::string& sName, int iElements, int iFirst, int iLast, G get, S set) {
        Access a;
        a.getReal = RealGet(get);
        a.setReal = RealSet(set);
        Add(ArrayShape(sName, FieldType::Double, iElements, iFirst, iLast), std::move(a));
        return Whole<double, double>(iFirst, iLast, get, set, m_access.back().getReals, m_access.back().setReals);
    }
    // Arrays the object holds as a std::array whose entry i is the file's entry
    // i: run(object, iArg) gives that array, and the used entries are written
    // from it and read into it as they stand. run has no captures (iArg tells
    // one array of the object from another), and the array must hold entry iLast.
    template <class R>
    clsRecordLayout& IntegerRun(const std::string& sName, int iElements, int iFirst, int iLast, R, int iArg = 0) {
        return Run<R, std::int16_t>(sName, FieldType::Integer, iElements, iFirst, iLast, iArg);
    }
    template <class R>
    clsRecordLayout& LongRun(const std::string& sName, int iElements, int iFirst, int iLast, R, int iArg = 0) {
        return Run<R, std::int32_t>(sName, FieldType::Long, iElements, iFirst, iLast, iArg);
    }
    template <class R>
    clsRecordLayout& DoubleRun(const std::string& sName, int iElements, int iFirst, int iLast, R, int iArg = 0) {
        return Run<R, double>(sName, FieldType::Double, iElements, iFirst, iLast, iArg);
    }
    template <class G, class S>
    clsRecordLayout& TextArray(const std::string& sName, std::size_t n, int iElements, int iFirst, int iLast, G get, S set) {
        FieldShape f = ArrayShape(sName, FieldType::Text, iElements, iFirst, iLast);
        f.nTextWidth = n;
        Access a;
        a.getText = TextGet(get);
        a.setText = TextSet(set);
        return Add(std::move(f), std::move(a));
    }

    // Bytes that are written as zeros and not read (n elements of the type).
    clsRecordLayout& Reserved(const std::string& sName, FieldType type, int iElements, std::size_t nTextWidth = 0) {
        FieldShape f = ArrayShape(sName, type, iElements, 1, 0);
        f.nTextWidth = nTextWidth;
        return Add(std::move(f), Access{});
    }

    // The fields of another record laid inline, on the object that acc gives.
    template <class U, class A>
    clsRecordLayout& Block(const std::string& sPrefix, const clsRecordLayout<U>& sub, A acc) {
        auto pSub = std::make_shared<const clsRecordLayout<U>>(sub);
        BlockUse b;
        b.iFirst = Fields().size();
        b.nFields = sub.Fields().size();
        b.write = [pSub, acc](T& t, std::uint8_t* p) { pSub->WriteBytes(acc(t), p); };
        b.apply = [pSub, acc](T& t, const std::uint8_t* p) { pSub->ApplyBytes(p, acc(t)); };
        const int iBlock = static_cast<int>(m_blocks.size());
        m_blocks.push_back(std::move(b));
        const auto& fields = sub.Fields();
        for (std::size_t k = 0; k < fields.size(); ++k) {
            FieldShape f = fields[k];
            f.sName = sPrefix + "." + f.sName;
            f.sCountField = f.sCountField.empty() ? std::string() : sPrefix + "." + f.sCountField;
            f.iCountField = -1;
            // Each field stays reachable by itself (GetNumber, SetNumber).
            const auto& s = sub.m_access[k];
            Access a;
            if (s.getNumber)
                a.getNumber = [g = s.getNumber, acc](T& t, int i) { return g(acc(t), i); };
            if (s.setNumber)
                a.setNumber = [st = s.setNumber, acc](T& t, int i, long long v) { st(acc(t), i, v); };
            if (s.getReal)
                a.getReal = [g = s.getReal, acc](T& t, int i) { return g(acc(t), i); };
            if (s.setReal)
                a.setReal = [st = s.setReal, acc](T& t, int i, double v) { st(acc(t), i, v); };
            if (s.getText)
                a.getText = [g = s.getText, acc](T& t, int i) { return g(acc(t), i); };
            if (s.setText)
                a.setText = [st = s.setText, acc](T& t, int i, const std::string& v) { st(acc(t), i, v); };
            a.iBlock = iBlock;
            Add(std::move(f), std::move(a));
        }
        return *this;
    }

    // Modifiers of the field added last.
    clsRecordLayout& Range(long long lMin, long long lMax) {
        m_pShape->Last().lMin = lMin;
        m_pShape->Last().lMax = lMax;
        m_pShape->Recount();
        RecompileLast();
        return *this;
    }
    clsRecordLayout& CountedBy(const std::string& sCountField) {
        m_pShape->CountLastBy(sCountField);
        RecompileLast();
        return *this;
    }
    // The run added last is an array member of the object itself, so its
    // function may be called on an object made only to find where it lies.
    clsRecordLayout& InObject() {
        if (!m_access.back().run)
            throw std::logic_error(Name() + " field " + Fields().back().sName + " is not a run");
        m_access.back().bRunInObject = true;
        RecompileLast();
        return *this;
    }

    // ---- Using it ----

    // Writes one record from the object: used entries from the getters, all
    // others as zero bytes. A number that does not fit its field is an error,
    // and the writer then holds nothing of the record.
    void Write(T& obj, platform::BinaryWriter& w) const {
        const std::size_t nStart = w.Size();
        std::uint8_t* const p = w.Extend(Size());
        try {
            WriteBytes(obj, p);
        } catch (...) {
            w.Truncate(nStart);
            throw;
        }
    }

    // Writes one record for each item of a list of pointers, in its order,
    // with room for all of them taken at once. A number that does not fit its
    // field is an error, and the writer then holds none of them.
    template <class List>
    void WriteEach(const List& items, platform::BinaryWriter& w) const {
        const std::size_t nStart = w.Size();
        std::uint8_t* p = w.Extend(Size() * items.Size());
        try {
            for (const auto& pItem : items) {
                WriteBytes(*pItem, p);
                p += Size();
            }
        } catch (...) {
            w.Truncate(nStart);
            throw;
        }
    }

    // Checks one record and moves past it; changes no object.
    void Check(platform::BinaryReader& r) const {
        m_pShape->Check(r.Peek(Size()), r.Name(), r.Position());
        r.Skip(Size());
    }

    // Checks one record and keeps a copy of it; changes no object.
    RecordValues Decode(platform::BinaryReader& r) const {
        const std::uint8_t* p = r.Peek(Size());
        m_pShape->Check(p, r.Name(), r.Position());
        RecordValues v(m_pShape, p);
        r.Skip(Size());
        return v;
    }

    // Puts the values of a checked record into the object, field by field in file order.
    void Apply(const RecordValues& v, T& obj) const { ApplyBytes(v.Bytes(), obj); }

    // Checks one record and puts it into the object: nothing is set unless the
    // whole record was found sound.
    void Read(platform::BinaryReader& r, T& obj) const {
        const std::uint8_t* p = r.Peek(Size());
        m_pShape->Check(p, r.Name(), r.Position());
        r.Skip(Size());
        ApplyBytes(p, obj);
    }

    // Puts a record whose bytes Check found sound before into the object (the
    // second reading of a file checked whole) and moves past it.
    void ReadChecked(platform::BinaryReader& r, T& obj) const {
        const std::uint8_t* p = r.Peek(Size());
        r.Skip(Size());
        ApplyBytes(p, obj);
    }

private:
    template <class>
    friend class clsRecordLayout;

    // One step of the compiled record: a field, or a block laid inline, with
    // what it needs resolved when the field was added.
    struct Step {
        enum class Kind : std::uint8_t {
            None,          // written as zero bytes, not read
            Integer,       // an Integer member in an Integer field
            IntegerAsLong, // an Integer member in a Long field
            Long,
            Double,
            Run,           // the used entries of a run of the field's type
            Text,          // a text the object shows or takes without a copy
            Accessors,     // through the field's accessors
            Block,
            Integers,      // Integer members in Integer fields, unchecked: m_members from iMember on
            Spans,         // copies of bytes, m_spans from iMember on, then the checks m_checks from iCheck on
        };
        Kind kind = Kind::None;
        bool bRanged = false;  // its range is narrower than its type's
        bool bChecked = false; // a run whose values are checked as written: ranged, or reals
        std::size_t nWidth = 0; // of one element
        std::size_t nAt = 0;  // of element 0 from the start of the record
        std::size_t nRunFrom = 0, nRunBytes = 0; // a run's used entries, in bytes from its element 0
        std::size_t iMember = 0, nMembers = 0;   // a group's members
        std::size_t iCheck = 0, nChecks = 0;     // the fields a group of spans checks as it writes
        std::size_t iQuick = 0;                  // and those fields' entries laid out flat
        // Where a member's bytes lie in every object of the type, from its
        // start, when that is known.
        bool bAtOffset = false;
        std::size_t nObject = 0;
        std::size_t iField = 0;
        int iFirst = 0, iLast = -1;
        int iBlock = -1;
        std::int16_t T::*pInteger = nullptr;
        std::int32_t T::*pLong = nullptr;
        double T::*pDouble = nullptr;
        void* (*run)(T&, int) = nullptr;
        int iRunArg = 0;
        std::string_view (*textView)(T&) = nullptr;
        void (*textSet)(T&, std::string_view) = nullptr;
    };

    static FieldShape Shape(const std::string& sName, FieldType type) {
        FieldShape f;
        f.sName = sName;
        f.type = type;
        return f;
    }
    static FieldShape ArrayShape(const std::string& sName, FieldType type, int iElements, int iFirst, int iLast) {
        FieldShape f = Shape(sName, type);
        f.iElements = iElements;
        f.iFirst = iFirst;
        f.iLast = iLast;
        return f;
    }
    clsRecordLayout& Number(const std::string& sName, FieldType type, NumberGetter get, NumberSetter set) {
        Access a;
        a.getNumber = std::move(get);
        a.setNumber = std::move(set);
        return Add(Shape(sName, type), std::move(a));
    }
    clsRecordLayout& NumberArray(const std::string& sName, FieldType type, int iElements, int iFirst, int iLast,
                                 NumberGetter get, NumberSetter set) {
        Access a;
        a.getNumber = std::move(get);
        a.setNumber = std::move(set);
        return Add(ArrayShape(sName, type, iElements, iFirst, iLast), std::move(a));
    }
    clsRecordLayout& Add(FieldShape f, Access a) {
        m_pShape->Add(std::move(f));
        m_access.push_back(std::move(a));
        const std::size_t k = m_access.size() - 1;
        const int iBlock = m_access[k].iBlock;
        if (iBlock < 0)
            m_steps.push_back(Compile(k));
        else if (m_blocks[static_cast<std::size_t>(iBlock)].iFirst == k)
            m_steps.push_back(BlockStep(k));
        Plan();
        return *this;
    }

    // The step of the field at k, from its shape and accessors.
    Step Compile(std::size_t k) const {
        const FieldShape& f = Fields()[k];
        const Access& a = m_access[k];
        Step s;
        s.iField = k;
        s.nAt = f.nOffset;
        s.iFirst = f.iFirst;
        s.iLast = f.iLast;
        const bool bInteger = f.type == FieldType::Integer;
        const long long lTypeMin = bInteger ? std::numeric_limits<std::int16_t>::min() : std::numeric_limits<std::int32_t>::min();
        const long long lTypeMax = bInteger ? std::numeric_limits<std::int16_t>::max() : std::numeric_limits<std::int32_t>::max();
        s.bRanged = f.lMin > lTypeMin || f.lMax < lTypeMax;
        s.bChecked = s.bRanged || f.type == FieldType::Double;
        s.nWidth = f.ElementWidth();
        s.pInteger = a.pInteger;
        s.pLong = a.pLong;
        s.pDouble = a.pDouble;
        s.run = a.run;
        s.iRunArg = a.iRunArg;
        s.textView = a.textView;
        s.textSet = a.textSet;
        const bool bCounted = !f.sCountField.empty();
        if (!a.Gets() && !a.Sets())
            s.kind = Step::Kind::None;
        else if (a.pInteger)
            s.kind = bInteger ? Step::Kind::Integer : Step::Kind::IntegerAsLong;
        else if (a.pLong)
            s.kind = Step::Kind::Long;
        else if (a.pDouble)
            s.kind = Step::Kind::Double;
        else if (a.run && !bCounted) {
            s.kind = Step::Kind::Run;
            if (f.iFirst <= f.iLast) {
                s.nRunFrom = static_cast<std::size_t>(f.iFirst) * s.nWidth;
                s.nRunBytes = static_cast<std::size_t>(f.iLast - f.iFirst + 1) * s.nWidth;
            }
        }
        else if ((a.textView || a.textSet) && f.iElements == 1)
            s.kind = Step::Kind::Text;
        else
            s.kind = Step::Kind::Accessors;
        FindInObject(s, a.bRunInObject);
        return s;
    }

    // An object of the type made only to find where its members lie, when the
    // type can be made empty; kept to the end, so that no layout outlives it.
    static T* Probe() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            static T* const pProbe = new T{};
            return pProbe;
        } else {
            return nullptr;
        }
    }
    // Where a member's bytes lie in every object, by its pointer on the probe,
    // and a run's, by its function on the probe when the layout says it is an
    // array member of the object. Any other run is left to its function,
    // which may reach beyond the object (and is not called on the probe).
    static void FindInObject(Step& s, bool bRunInObject) {
        T* const pProbe = Probe();
        if (!pProbe)
            return;
        const auto* const pBase = reinterpret_cast<const std::uint8_t*>(pProbe);
        const std::uint8_t* pAt = nullptr;
        switch (s.kind) {
        case Step::Kind::Integer: pAt = reinterpret_cast<const std::uint8_t*>(&(pProbe->*s.pInteger)); break;
        case Step::Kind::Long: pAt = reinterpret_cast<const std::uint8_t*>(&(pProbe->*s.pLong)); break;
        case Step::Kind::Double: pAt = reinterpret_cast<const std::uint8_t*>(&(pProbe->*s.pDouble)); break;
        case Step::Kind::Run:
            if (!bRunInObject)
                return;
            pAt = static_cast<const std::uint8_t*>(s.run(*pProbe, s.iRunArg));
            break;
        default: return;
        }
        const auto uBase = reinterpret_cast<std::uintptr_t>(pBase), uAt = reinterpret_cast<std::uintptr_t>(pAt);
        const std::size_t nBytes = s.kind == Step::Kind::Run ? s.nRunFrom + s.nRunBytes : s.nWidth;
        if (uAt < uBase || uAt - uBase + nBytes > sizeof(T))
            throw std::logic_error("a field of a record is not where its object lies");
        s.bAtOffset = true;
        s.nObject = uAt - uBase;
    }
    Step BlockStep(std::size_t k) const {
        Step s;
        s.kind = Step::Kind::Block;
        s.iField = k;
        s.nAt = Fields()[k].nOffset;
        s.iBlock = m_access[k].iBlock;
        return s;
    }
    // A modifier changed the field added last.
    void RecompileLast() {
        const std::size_t k = m_access.size() - 1;
        if (m_access[k].iBlock < 0)
            m_steps.back() = Compile(k);
        Plan();
    }

    // The steps as records are written and read: each run of Integer members
    // in Integer fields with nothing to check (most of a rating block) folds
    // into one step, which moves its members one after another without going
    // back through the choice of step for each.
    // Where the type's members are known, each run of steps that copy a
    // member's bytes (ranged or not, and runs in the object) becomes one step
    // of spans instead,
    // merging the fields that lie next to each other in the object and in the
    // record, and then spans of one width that follow each other at one step
    // in both (a rating block's scouted levels: five used entries of six, one
    // rating after another) into one span moved that many times; on writing,
    // the fields with values to check are checked in the record as they were
    // laid, before any later step.
    void Plan() {
        m_plan.clear();
        m_members.clear();
        m_spans.clear();
        m_checks.clear();
        m_quickWrites.clear();
        for (const Step& s : m_steps) {
            if (s.bAtOffset) {
                if (s.kind == Step::Kind::Run && s.nRunBytes == 0)
                    continue; // no entry in use: nothing moves either way
                if (m_plan.empty() || m_plan.back().kind != Step::Kind::Spans) {
                    Step group;
                    group.kind = Step::Kind::Spans;
                    group.iMember = m_spans.size();
                    group.iCheck = m_checks.size();
                    group.iQuick = m_quickWrites.size();
                    m_quickWrites.emplace_back();
                    m_plan.push_back(group);
                }
                Step& group = m_plan.back();
                const bool bRun = s.kind == Step::Kind::Run;
                Span span;
                span.nObject = s.nObject + (bRun ? s.nRunFrom : 0);
                span.nRecord = s.nAt + (bRun ? s.nRunFrom : 0);
                span.nBytes = bRun ? s.nRunBytes : s.nWidth;
                if (group.nMembers == 0 || !m_spans.back().Take(span)) {
                    m_spans.push_back(span);
                    ++group.nMembers;
                }
                if (s.bChecked) {
                    m_checks.push_back(s.iField);
                    m_quickWrites[group.iQuick].Add(Fields()[s.iField]);
                    ++group.nChecks;
                }
                continue;
            }
            if (s.kind != Step::Kind::Integer || s.bRanged) {
                m_plan.push_back(s);
                continue;
            }
            if (m_plan.empty() || m_plan.back().kind != Step::Kind::Integers) {
                Step group;
                group.kind = Step::Kind::Integers;
                group.iMember = m_members.size();
                m_plan.push_back(group);
            }
            m_members.push_back({s.pInteger, s.nAt});
            ++m_plan.back().nMembers;
        }
    }

    // The accessors of a number held in a public member.
    template <class N>
    static Access MemberAccess(N T::*p) {
        Access a;
        a.getNumber = [p](T& t, int) -> long long { return t.*p; };
        a.setNumber = [p](T& t, int, long long v) { t.*p = static_cast<N>(v); };
        if constexpr (std::is_same_v<N, std::int16_t>)
            a.pInteger = p;
        else
            a.pLong = p;
        return a;
    }

    // An array held as a run: the whole goes by its step, and each entry stays
    // reachable by itself (GetNumber, SetNumber).
    template <class R, class V>
    clsRecordLayout& Run(const std::string& sName, FieldType type, int iElements, int iFirst, int iLast, int iArg) {
        static_assert(std::is_empty_v<R> && std::is_default_constructible_v<R>,
                      "a run is reached by a function without captures");
        using Got = decltype(R{}(std::declval<T&>(), 0));
        static_assert(std::is_lvalue_reference_v<Got>, "a run is the object's own array");
        using Array = std::remove_cvref_t<Got>;
        static_assert(std::is_same_v<typename Array::value_type, V>, "a run holds entries of its field's type");
        if (iFirst < 0 || iLast >= static_cast<int>(std::tuple_size_v<Array>))
            throw std::logic_error(Name() + " field " + sName + " uses entries its run does not hold");
        Access a;
        a.run = [](T& t, int i) -> void* { return R{}(t, i).data(); };
        a.iRunArg = iArg;
        if constexpr (std::is_same_v<V, double>) {
            a.getReal = [iArg](T& t, int i) { return R{}(t, iArg)[static_cast<std::size_t>(i)]; };
            a.setReal = [iArg](T& t, int i, double v) { R{}(t, iArg)[static_cast<std::size_t>(i)] = v; };
        } else {
            a.getNumber = [iArg](T& t, int i) -> long long { return R{}(t, iArg)[static_cast<std::size_t>(i)]; };
            a.setNumber = [iArg](T& t, int i, long long v) {
                R{}(t, iArg)[static_cast<std::size_t>(i)] = static_cast<V>(v);
            };
        }
        return Add(ArrayShape(sName, type, iElements, iFirst, iLast), std::move(a));
    }

    // The whole-array accessors of an array from its entry accessors (which
    // stay the array's own type, so their calls go straight in).
    template <class V, class N, class G, class S>
    clsRecordLayout& Whole(int iFirst, int iLast, G get, S set, std::function<void(T&, V*)>& getAll,
                           std::function<void(T&, const V*)>& setAll) {
        getAll = [get, iFirst, iLast](T& t, V* a) {
            for (int i = iFirst; i <= iLast; ++i)
                a[i] = static_cast<V>(get(t, i));
        };
        setAll = [set, iFirst, iLast](T& t, const V* a) {
            for (int i = iFirst; i <= iLast; ++i)
                set(t, i, static_cast<N>(a[i]));
        };
        return *this;
    }

    template <class G>
    static NumberGetter NumberGet(G get) {
        return [get](T& t, int i) { return static_cast<long long>(get(t, i)); };
    }
    template <class N, class S>
    static NumberSetter NumberSet(S set) {
        return [set](T& t, int i, long long v) { set(t, i, static_cast<N>(v)); };
    }
    template <class G>
    static RealGetter RealGet(G get) {
        return [get](T& t, int i) { return static_cast<double>(get(t, i)); };
    }
    template <class S>
    static RealSetter RealSet(S set) {
        return [set](T& t, int i, double v) { set(t, i, v); };
    }
    template <class G>
    static TextGetter TextGet(G get) {
        return [get](T& t, int i) { return std::string(get(t, i)); };
    }
    template <class S>
    static TextSetter TextSet(S set) {
        return [set](T& t, int i, const std::string& v) { set(t, i, v); };
    }

    // Arrays of up to this many entries are taken and put whole.
    static constexpr int kWholeMax = 1024;

    // One used element from the object into the record's bytes at q. What could
    // not be read back is not written.
    void WriteElement(const FieldShape& f, const Access& a, T& obj, int i, std::uint8_t* q) const {
        switch (f.type) {
        case FieldType::Integer:
        case FieldType::Long: StoreNumber(f, i, a.getNumber(obj, i), q); return;
        case FieldType::Double: StoreReal(f, i, a.getReal(obj, i), q); return;
        case FieldType::Text: WriteText(a.getText(obj, i), f.nTextWidth, q); return;
        }
    }
    void StoreNumber(const FieldShape& f, int i, long long l, std::uint8_t* q) const {
        if (f.type == FieldType::Integer) {
            if (l < f.lMin || l > f.lMax || l < std::numeric_limits<std::int16_t>::min() ||
                l > std::numeric_limits<std::int16_t>::max())
                Refuse(f, i, l);
            const auto v = static_cast<std::int16_t>(l);
            std::memcpy(q, &v, 2);
        } else {
            if (l < f.lMin || l > f.lMax || l < std::numeric_limits<std::int32_t>::min() ||
                l > std::numeric_limits<std::int32_t>::max())
                Refuse(f, i, l);
            const auto v = static_cast<std::int32_t>(l);
            std::memcpy(q, &v, 4);
        }
    }
    void StoreReal(const FieldShape& f, int i, double d, std::uint8_t* q) const {
        if (!std::isfinite(d))
            NotFinite(f, i);
        std::memcpy(q, &d, 8);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void Refuse(const FieldShape& f, int i, long long l) const {
        if (l < f.lMin || l > f.lMax)
            throw OutOfRange(f, i, l);
        throw NotFitting(f, i, l);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void NotFinite(const FieldShape& f, int i) const {
        throw platform::FileFormatError(Name() + " field " + f.sName + f.ElementName(i) +
                                        " holds a value that is not a finite number");
    }
    platform::FileFormatError OutOfRange(const FieldShape& f, int i, long long l) const {
        return platform::FileFormatError(Name() + " field " + f.sName + f.ElementName(i) + " value " + std::to_string(l) +
                                         " is beyond what the file can hold (" + std::to_string(f.lMin) + " to " +
                                         std::to_string(f.lMax) + ")");
    }
    platform::FileFormatError NotFitting(const FieldShape& f, int i, long long l) const {
        return platform::FileFormatError(Name() + " field " + f.sName + f.ElementName(i) + " value " +
                                         std::to_string(l) + " does not fit the file");
    }
    static void WriteText(std::string_view sUtf8, std::size_t nWidth, std::uint8_t* q);

    // The record of obj into p, zeroed beforehand: the used entries, step by step.
    void WriteBytes(T& obj, std::uint8_t* p) const {
        for (const Step& s : m_plan) {
            std::uint8_t* const q = p + s.nAt;
            switch (s.kind) {
            case Step::Kind::None: break;
            case Step::Kind::Integer: PutNumber<std::int16_t>(s, 0, obj.*s.pInteger, q); break;
            case Step::Kind::IntegerAsLong: PutNumber<std::int32_t>(s, 0, obj.*s.pInteger, q); break;
            case Step::Kind::Long: PutNumber<std::int32_t>(s, 0, obj.*s.pLong, q); break;
            case Step::Kind::Double: PutReal(s, 0, obj.*s.pDouble, q); break;
            case Step::Kind::Run:
                if (s.nRunBytes > 0) {
                    CopyRun(q + s.nRunFrom, static_cast<const std::uint8_t*>(s.run(obj, s.iRunArg)) + s.nRunFrom,
                            s.nRunBytes);
                    if (s.bChecked)
                        CheckWritten(Fields()[s.iField], q - s.nAt);
                }
                break;
            case Step::Kind::Text:
                if (s.textView)
                    WriteText(s.textView(obj), s.nWidth, q);
                else
                    WriteByAccessors(Fields()[s.iField], m_access[s.iField], obj, q);
                break;
            case Step::Kind::Accessors: WriteByAccessors(Fields()[s.iField], m_access[s.iField], obj, q); break;
            case Step::Kind::Block: m_blocks[static_cast<std::size_t>(s.iBlock)].write(obj, q); break;
            case Step::Kind::Integers:
                for (std::size_t i = s.iMember, iEnd = s.iMember + s.nMembers; i < iEnd; ++i) {
                    const std::int16_t v = obj.*m_members[i].p;
                    std::memcpy(p + m_members[i].nAt, &v, 2);
                }
                break;
            case Step::Kind::Spans: {
                const auto* const pObject = reinterpret_cast<const std::uint8_t*>(&obj);
                for (std::size_t i = s.iMember, iEnd = s.iMember + s.nMembers; i < iEnd; ++i) {
                    const Span& span = m_spans[i];
                    CopyRuns(p + span.nRecord, span.nRecordStep, pObject + span.nObject, span.nObjectStep, span.nBytes,
                             span.nTimes);
                }
                if (s.nChecks > 0 && !m_quickWrites[s.iQuick].Sound(p))
                    for (std::size_t i = s.iCheck, iEnd = s.iCheck + s.nChecks; i < iEnd; ++i)
                        CheckWritten(Fields()[m_checks[i]], p);
                break;
            }
            }
        }
    }

    // The used entries of a run, between the object and the record. Most runs
    // are a few entries (a rating's five scouted levels are ten bytes), where
    // the library's copy costs more in reaching it than in copying: up to 32
    // bytes go as two overlapping moves of the largest width that fits.
    // bInObject: the run lies inside the object (a span, checked when the
    // layout is made), so it is never longer than the object, and the library's
    // copy is left out for an object of 32 bytes or less.
    template <bool bInObject = false>
    static void CopyRun(std::uint8_t* pTo, const std::uint8_t* pFrom, std::size_t n) {
        if ((!bInObject || sizeof(T) > 32) && n > 32) {
            std::memcpy(pTo, pFrom, n);
        } else if (n >= 16) {
            Move<16>(pTo, pFrom);
            Move<16>(pTo + n - 16, pFrom + n - 16);
        } else if (n >= 8) {
            Move<8>(pTo, pFrom);
            Move<8>(pTo + n - 8, pFrom + n - 8);
        } else if (n >= 4) {
            Move<4>(pTo, pFrom);
            Move<4>(pTo + n - 4, pFrom + n - 4);
        } else {
            for (std::size_t i = 0; i < n; ++i)
                pTo[i] = pFrom[i];
        }
    }
    // A span moved nTimes, each time nToStep and nFromStep further on. The width
    // is chosen once for all of them.
    static void CopyRuns(std::uint8_t* pTo, std::ptrdiff_t nToStep, const std::uint8_t* pFrom, std::ptrdiff_t nFromStep,
                         std::size_t n, std::size_t nTimes) {
        if (nTimes == 1)
            CopyRun<true>(pTo, pFrom, n);
        else if (sizeof(T) > 32 && n > 32)
            for (; nTimes > 0; --nTimes, pTo += nToStep, pFrom += nFromStep)
                std::memcpy(pTo, pFrom, n);
        else if (n >= 16)
            MoveEach<16>(pTo, nToStep, pFrom, nFromStep, n, nTimes);
        else if (n >= 8)
            MoveEach<8>(pTo, nToStep, pFrom, nFromStep, n, nTimes);
        else if (n >= 4)
            MoveEach<4>(pTo, nToStep, pFrom, nFromStep, n, nTimes);
        else
            for (; nTimes > 0; --nTimes, pTo += nToStep, pFrom += nFromStep)
                CopyRun<true>(pTo, pFrom, n);
    }
    template <std::size_t N>
    static void MoveEach(std::uint8_t* pTo, std::ptrdiff_t nToStep, const std::uint8_t* pFrom, std::ptrdiff_t nFromStep,
                         std::size_t n, std::size_t nTimes) {
        for (; nTimes > 0; --nTimes, pTo += nToStep, pFrom += nFromStep) {
            Move<N>(pTo, pFrom);
            Move<N>(pTo + n - N, pFrom + n - N);
        }
    }
    // A copy of a width known here, which the compiler makes a single move. The
    // object and the record never share bytes, so the two moves of a run may
    // overlap each other.
    template <std::size_t N>
    static void Move(std::uint8_t* pTo, const std::uint8_t* pFrom) {
        std::memcpy(pTo, pFrom, N);
    }

    // One value into its place; what the field would refuse on reading is not written.
    template <class N>
    void PutNumber(const Step& s, int i, long long l, std::uint8_t* q) const {
        if (s.bRanged) {
            const FieldShape& f = Fields()[s.iField];
            if (l < f.lMin || l > f.lMax)
                Refuse(f, i, l);
        }
        const auto v = static_cast<N>(l);
        std::memcpy(q, &v, sizeof v);
    }
    void PutReal(const Step& s, int i, double d, std::uint8_t* q) const {
        if (!std::isfinite(d))
            NotFinite(Fields()[s.iField], i);
        std::memcpy(q, &d, 8);
    }

    // The used entries of a field as they now lie in the record at p: what
    // could not be read back is refused, as the writers of single values do.
    void CheckWritten(const FieldShape& f, const std::uint8_t* p) const {
        for (int i = f.iFirst; i <= f.iLast; ++i) {
            if (f.type == FieldType::Double) {
                if (!std::isfinite(RecordShape::RealAt(f, p, i)))
                    NotFinite(f, i);
                continue;
            }
            const long long l = RecordShape::NumberAt(f, p, i);
            if (l < f.lMin || l > f.lMax)
                Refuse(f, i, l);
        }
    }

    // A field reached through its accessors into its place q: the used entries
    // from the getters.
    void WriteByAccessors(const FieldShape& f, const Access& a, T& obj, std::uint8_t* q) const {
        if (!a.Gets())
            return;
        if (f.iCountField < 0 && f.iElements <= kWholeMax) {
            if (a.getNumbers) {
                long long al[kWholeMax];
                a.getNumbers(obj, al);
                for (int i = f.iFirst; i <= f.iLast; ++i)
                    StoreNumber(f, i, al[i], q + static_cast<std::size_t>(i) * f.ElementWidth());
                return;
            }
            if (a.getReals) {
                double ad[kWholeMax];
                a.getReals(obj, ad);
                for (int i = f.iFirst; i <= f.iLast; ++i)
                    StoreReal(f, i, ad[i], q + static_cast<std::size_t>(i) * 8);
                return;
            }
        }
        const auto [iFirst, iLast] = m_pShape->UsedRange(f, [&](const FieldShape&) {
            return m_access[static_cast<std::size_t>(f.iCountField)].getNumber(obj, 0);
        });
        for (int i = iFirst; i <= iLast; ++i)
            WriteElement(f, a, obj, i, q + static_cast<std::size_t>(i) * f.ElementWidth());
    }

    // A checked record at p into obj, step by step.
    void ApplyBytes(const std::uint8_t* p, T& obj) const {
        for (const Step& s : m_plan) {
            const std::uint8_t* const q = p + s.nAt;
            switch (s.kind) {
            case Step::Kind::None: break;
            case Step::Kind::Integer: obj.*s.pInteger = Load<std::int16_t>(q); break;
            case Step::Kind::IntegerAsLong: obj.*s.pInteger = static_cast<std::int16_t>(Load<std::int32_t>(q)); break;
            case Step::Kind::Long: obj.*s.pLong = Load<std::int32_t>(q); break;
            case Step::Kind::Double: obj.*s.pDouble = Load<double>(q); break;
            case Step::Kind::Run:
                if (s.nRunBytes > 0)
                    CopyRun(static_cast<std::uint8_t*>(s.run(obj, s.iRunArg)) + s.nRunFrom, q + s.nRunFrom, s.nRunBytes);
                break;
            case Step::Kind::Text:
                if (s.textSet) {
                    ApplyText(s, p, obj);
                    break;
                }
                [[fallthrough]];
            case Step::Kind::Accessors: ApplyByAccessors(Fields()[s.iField], m_access[s.iField], p, obj); break;
            case Step::Kind::Block: m_blocks[static_cast<std::size_t>(s.iBlock)].apply(obj, q); break;
            case Step::Kind::Integers:
                for (std::size_t i = s.iMember, iEnd = s.iMember + s.nMembers; i < iEnd; ++i)
                    obj.*m_members[i].p = Load<std::int16_t>(p + m_members[i].nAt);
                break;
            case Step::Kind::Spans: {
                auto* const pObject = reinterpret_cast<std::uint8_t*>(&obj);
                for (std::size_t i = s.iMember, iEnd = s.iMember + s.nMembers; i < iEnd; ++i) {
                    const Span& span = m_spans[i];
                    CopyRuns(pObject + span.nObject, span.nObjectStep, p + span.nRecord, span.nRecordStep, span.nBytes,
                             span.nTimes);
                }
                break;
            }
            }
        }
    }
    // A text of the checked record at p through its view setter: plain ASCII
    // is handed over where it lies, anything else converted as the accessors
    // would have it.
    void ApplyText(const Step& s, const std::uint8_t* p, T& obj) const {
        const std::uint8_t* const q = p + s.nAt;
        std::uint8_t uHigh = 0;
        for (std::size_t i = 0; i < s.nWidth; ++i)
            uHigh |= q[i];
        if (uHigh < 0x80)
            s.textSet(obj, std::string_view(reinterpret_cast<const char*>(q), s.nWidth));
        else
            s.textSet(obj, RecordShape::TextAt(Fields()[s.iField], p, 0));
    }
    template <class N>
    static N Load(const std::uint8_t* q) {
        N v;
        std::memcpy(&v, q, sizeof v);
        return v;
    }

    // A field of the checked record at p reached through its setters.
    void ApplyByAccessors(const FieldShape& f, const Access& a, const std::uint8_t* p, T& obj) const {
        if (!a.Sets())
            return;
        if (f.iCountField < 0 && f.iElements <= kWholeMax) {
            if (a.setNumbers) {
                long long al[kWholeMax];
                for (int i = f.iFirst; i <= f.iLast; ++i)
                    al[i] = RecordShape::NumberAt(f, p, i);
                a.setNumbers(obj, al);
                return;
            }
            if (a.setReals) {
                double ad[kWholeMax];
                for (int i = f.iFirst; i <= f.iLast; ++i)
                    ad[i] = RecordShape::RealAt(f, p, i);
                a.setReals(obj, ad);
                return;
            }
        }
        const auto [iFirst, iLast] = m_pShape->UsedRange(f, p);
        for (int i = iFirst; i <= iLast; ++i) {
            switch (f.type) {
            case FieldType::Integer:
            case FieldType::Long: a.setNumber(obj, i, RecordShape::NumberAt(f, p, i)); break;
            case FieldType::Double: a.setReal(obj, i, RecordShape::RealAt(f, p, i)); break;
            case FieldType::Text: a.setText(obj, i, RecordShape::TextAt(f, p, i)); break;
            }
        }
    }

    std::shared_ptr<RecordShape> m_pShape;
    std::vector<Access> m_access;
    std::vector<BlockUse> m_blocks;
    std::vector<Step> m_steps; // in file order, one a field or block
    // One Integer member of a group, and its place in the record.
    struct Member {
        std::int16_t T::*p;
        std::size_t nAt;
    };
    // Bytes that move as they are between an object and its record, nTimes,
    // each time the steps further on in both.
    struct Span {
        std::size_t nObject = 0, nRecord = 0, nBytes = 0;
        std::size_t nTimes = 1;
        std::ptrdiff_t nObjectStep = 0, nRecordStep = 0;

        // Takes in the next span when it lies right after this one in both, or
        // when it is this one's width at this one's step; false when it is not.
        bool Take(const Span& next) {
            if (nTimes == 1 && nObject + nBytes == next.nObject && nRecord + nBytes == next.nRecord) {
                nBytes += next.nBytes;
                return true;
            }
            if (next.nBytes != nBytes)
                return false;
            const std::ptrdiff_t nObjectAt = static_cast<std::ptrdiff_t>(next.nObject) - static_cast<std::ptrdiff_t>(nObject);
            const std::ptrdiff_t nRecordAt = static_cast<std::ptrdiff_t>(next.nRecord) - static_cast<std::ptrdiff_t>(nRecord);
            const auto nPast = static_cast<std::ptrdiff_t>(nTimes);
            if (nTimes == 1) {
                nObjectStep = nObjectAt;
                nRecordStep = nRecordAt;
            } else if (nObjectAt != nPast * nObjectStep || nRecordAt != nPast * nRecordStep) {
                return false;
            }
            ++nTimes;
            return true;
        }
    };
    std::vector<Step> m_plan;      // the steps as records are written and read
    std::vector<Member> m_members; // the groups' members in file order
    std::vector<Span> m_spans;     // the groups' spans in file order
    std::vector<std::size_t> m_checks; // the fields the groups of spans check on writing
    std::vector<QuickChecks> m_quickWrites; // their entries, flat, a group of spans each
};

// Lays a text into its fixed field: the game's code page, cut or padded with blanks.
void WriteFixedTextField(std::string_view sUtf8, std::size_t nWidth, std::uint8_t* q);

template <class T>
void clsRecordLayout<T>::WriteText(std::string_view sUtf8, std::size_t nWidth, std::uint8_t* q) {
    WriteFixedTextField(sUtf8, nWidth, q);
}
