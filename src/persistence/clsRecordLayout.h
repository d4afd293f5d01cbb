#pragma once
// The layout of one fixed-size record of the save and coach files, kept once as a
// table of its fields in file order (name, type, width, which entries are used
// and how each is taken from and put back into the object). The same table
// writes a record and reads it back, so the two directions cannot drift apart.
//
// Reading happens in two steps: Decode takes the record's bytes off the file and
// checks every used value against its accepted range (and every real for being
// a finite number), without touching any
// object; Apply then puts the decoded values into an object. A caller can decode
// a whole file first and apply nothing until all of it was found sound.
//
// Every array lies inline from element 0; the entries a field does not use (and
// element 0 always, unless a field says otherwise) are written as zero bytes and
// ignored on reading. An array can be bounded by a count field of the same
// record: entries past the count are written as zero bytes and not applied.
#include "platform/BinaryFile.h"
#include "platform/Numbers.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

enum class FieldType { Integer, Long, Double, Text };

// One element of a field as it travels between the object and the file.
struct FieldValue {
    long long lValue = 0;
    double dValue = 0;
    std::string sValue;

    static FieldValue Number(long long l) {
        FieldValue v;
        v.lValue = l;
        return v;
    }
    static FieldValue Real(double d) {
        FieldValue v;
        v.dValue = d;
        return v;
    }
    static FieldValue Text(std::string s) {
        FieldValue v;
        v.sValue = std::move(s);
        return v;
    }
};

// The decoded values of one record, every element of every field, by field name.
class RecordValues {
public:
    RecordValues() = default;
    RecordValues(std::shared_ptr<const std::unordered_map<std::string, std::size_t>> pIndex,
                 std::vector<std::vector<FieldValue>> fields)
        : m_pIndex(std::move(pIndex)), m_fields(std::move(fields)) {}

    long long Int(const std::string& sField, int iElement = 0) const { return At(sField, iElement).lValue; }
    double Real(const std::string& sField, int iElement = 0) const { return At(sField, iElement).dValue; }
    const std::string& Text(const std::string& sField, int iElement = 0) const { return At(sField, iElement).sValue; }
    const FieldValue& At(const std::string& sField, int iElement) const;
    const std::vector<FieldValue>& Field(std::size_t iField) const { return m_fields.at(iField); }
    bool Empty() const { return m_fields.empty(); }

private:
    std::shared_ptr<const std::unordered_map<std::string, std::size_t>> m_pIndex;
    std::vector<std::vector<FieldValue>> m_fields;
};

inline const FieldValue& RecordValues::At(const std::string& sField, int iElement) const {
    if (!m_pIndex || !m_pIndex->count(sField))
        throw std::logic_error("record has no field " + sField);
    const auto it = m_pIndex->find(sField);
    const auto& v = m_fields[it->second];
    if (iElement < 0 || static_cast<std::size_t>(iElement) >= v.size())
        throw std::logic_error("field " + sField + " has no element " + std::to_string(iElement));
    return v[static_cast<std::size_t>(iElement)];
}

template <class T>
class clsRecordLayout {
public:
    using Getter = std::function<FieldValue(T&, int)>;
    using Setter = std::function<void(T&, int, const FieldValue&)>;

    struct Field {
        std::string sName;
        FieldType type = FieldType::Integer;
        std::size_t nTextWidth = 0; // characters of one text element
        int iElements = 1;          // elements in the file (an array 0..n has n + 1)
        int iFirst = 0;             // first and last used entry; iFirst > iLast: none used
        int iLast = 0;
        long long lMin = std::numeric_limits<long long>::min(); // accepted when read
        long long lMax = std::numeric_limits<long long>::max();
        std::string sCountField; // used entries stop at this field's value
        std::size_t nOffset = 0;
        Getter get;
        Setter set;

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
    };

    explicit clsRecordLayout(std::string sRecord) : m_sRecord(std::move(sRecord)) {}

    const std::string& Name() const { return m_sRecord; }
    std::size_t Size() const { return m_nSize; }
    const std::vector<Field>& Fields() const { return m_fields; }
    // Offset of a field's element 0 from the start of the record.
    std::size_t OffsetOf(const std::string& sField) const { return m_fields.at(IndexOf(sField)).nOffset; }

    // ---- Building the table, field by field in file order ----

    // Scalars held in a public member.
    clsRecordLayout& Integer(const std::string& sName, std::int16_t T::*p) {
        return Scalar(sName, FieldType::Integer, [p](T& t, int) { return FieldValue::Number(t.*p); },
                      [p](T& t, int, const FieldValue& v) { t.*p = static_cast<std::int16_t>(v.lValue); });
    }
    clsRecordLayout& Long(const std::string& sName, std::int32_t T::*p) {
        return Scalar(sName, FieldType::Long, [p](T& t, int) { return FieldValue::Number(t.*p); },
                      [p](T& t, int, const FieldValue& v) { t.*p = static_cast<std::int32_t>(v.lValue); });
    }
    clsRecordLayout& Double(const std::string& sName, double T::*p) {
        return Scalar(sName, FieldType::Double, [p](T& t, int) { return FieldValue::Real(t.*p); },
                      [p](T& t, int, const FieldValue& v) { t.*p = v.dValue; });
    }
    // A Long in the file for an Integer member (widened on writing, checked on reading).
    clsRecordLayout& LongOfInteger(const std::string& sName, std::int16_t T::*p) {
        Scalar(sName, FieldType::Long, [p](T& t, int) { return FieldValue::Number(t.*p); },
               [p](T& t, int, const FieldValue& v) { t.*p = static_cast<std::int16_t>(v.lValue); });
        return Range(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    }

    // Scalars reached through accessors.
    template <class G, class S>
    clsRecordLayout& IntegerBy(const std::string& sName, G get, S set) {
        return Scalar(sName, FieldType::Integer, NumberGetter(get), NumberSetter<std::int16_t>(set));
    }
    template <class G, class S>
    clsRecordLayout& LongBy(const std::string& sName, G get, S set) {
        return Scalar(sName, FieldType::Long, NumberGetter(get), NumberSetter<std::int32_t>(set));
    }
    template <class G, class S>
    clsRecordLayout& DoubleBy(const std::string& sName, G get, S set) {
        return Scalar(sName, FieldType::Double, RealGetter(get), RealSetter(set));
    }
    // A fixed text of n characters: written from the getter (cut or padded with
    // blanks), handed to the setter on reading as the full field, blanks included.
    template <class G, class S>
    clsRecordLayout& Text(const std::string& sName, std::size_t n, G get, S set) {
        Scalar(sName, FieldType::Text, TextGetter(get), TextSetter(set));
        m_fields.back().nTextWidth = n;
        Recount();
        return *this;
    }

    // Arrays of iElements elements (entries 0 .. iElements - 1) of which entries
    // iFirst .. iLast are used, reached through get(object, i) and set(object, i, value).
    template <class G, class S>
    clsRecordLayout& IntegerArray(const std::string& sName, int iElements, int iFirst, int iLast, G get, S set) {
        return Array(sName, FieldType::Integer, iElements, iFirst, iLast, NumberGetter(get), NumberSetter<std::int16_t>(set));
    }
    template <class G, class S>
    clsRecordLayout& LongArray(const std::string& sName, int iElements, int iFirst, int iLast, G get, S set) {
        return Array(sName, FieldType::Long, iElements, iFirst, iLast, NumberGetter(get), NumberSetter<std::int32_t>(set));
    }
    template <class G, class S>
    clsRecordLayout& DoubleArray(const std::string& sName, int iElements, int iFirst, int iLast, G get, S set) {
        return Array(sName, FieldType::Double, iElements, iFirst, iLast, RealGetter(get), RealSetter(set));
    }
    template <class G, class S>
    clsRecordLayout& TextArray(const std::string& sName, std::size_t n, int iElements, int iFirst, int iLast, G get, S set) {
        Array(sName, FieldType::Text, iElements, iFirst, iLast, TextGetter(get), TextSetter(set));
        m_fields.back().nTextWidth = n;
        Recount();
        return *this;
    }

    // Bytes that are written as zeros and not read (n elements of the type).
    clsRecordLayout& Reserved(const std::string& sName, FieldType type, int iElements, std::size_t nTextWidth = 0) {
        Field f;
        f.sName = sName;
        f.type = type;
        f.nTextWidth = nTextWidth;
        f.iElements = iElements;
        f.iFirst = 1;
        f.iLast = 0;
        return Add(std::move(f));
    }

    // The fields of another record laid inline, on the object that acc gives.
    template <class U, class A>
    clsRecordLayout& Block(const std::string& sPrefix, const clsRecordLayout<U>& sub, A acc) {
        for (const auto& sf : sub.Fields()) {
            Field f;
            f.sName = sPrefix + "." + sf.sName;
            f.type = sf.type;
            f.nTextWidth = sf.nTextWidth;
            f.iElements = sf.iElements;
            f.iFirst = sf.iFirst;
            f.iLast = sf.iLast;
            f.lMin = sf.lMin;
            f.lMax = sf.lMax;
            f.sCountField = sf.sCountField.empty() ? std::string() : sPrefix + "." + sf.sCountField;
            if (sf.get) {
                auto g = sf.get;
                f.get = [g, acc](T& t, int i) { return g(acc(t), i); };
            }
            if (sf.set) {
                auto s = sf.set;
                f.set = [s, acc](T& t, int i, const FieldValue& v) { s(acc(t), i, v); };
            }
            Add(std::move(f));
        }
        return *this;
    }

    // Modifiers of the field added last.
    clsRecordLayout& Range(long long lMin, long long lMax) {
        m_fields.back().lMin = lMin;
        m_fields.back().lMax = lMax;
        return *this;
    }
    clsRecordLayout& CountedBy(const std::string& sCountField) {
        m_fields.back().sCountField = sCountField;
        return *this;
    }

    // ---- Using it ----

    // Writes one record from the object: used entries from the getters, all
    // others as zero bytes. A number that does not fit its field is an error.
    void Write(T& obj, platform::BinaryWriter& w) const {
        for (const auto& f : m_fields) {
            const auto [iFirst, iLast] = UsedRange(f, [&](const Field& c) { return c.get(obj, 0).lValue; });
            for (int i = 0; i < f.iElements; ++i) {
                if (i >= iFirst && i <= iLast && f.get)
                    WriteElement(f, i, f.get(obj, i), w);
                else
                    WriteZero(f, w);
            }
        }
    }

    // Reads one record and checks the used values; changes no object.
    RecordValues Decode(platform::BinaryReader& r) const {
        const std::size_t nStart = r.Position();
        r.Require(m_nSize);
        std::vector<std::vector<FieldValue>> values;
        values.reserve(m_fields.size());
        for (const auto& f : m_fields) {
            std::vector<FieldValue> elems(static_cast<std::size_t>(f.iElements));
            for (auto& v : elems)
                v = ReadElement(f, r);
            values.push_back(std::move(elems));
        }
        RecordValues rv(m_pIndex, std::move(values));
        for (std::size_t k = 0; k < m_fields.size(); ++k) {
            const Field& f = m_fields[k];
            if (f.type == FieldType::Text)
                continue;
            const auto [iFirst, iLast] = UsedRange(f, [&](const Field& c) { return rv.Int(c.sName); });
            if (f.type == FieldType::Double) {
                // The game never keeps a real that is not a number or infinite.
                for (int i = iFirst; i <= iLast; ++i)
                    if (!std::isfinite(rv.Field(k)[static_cast<std::size_t>(i)].dValue))
                        throw platform::FileFormatError(r.Name() + " is damaged: " + m_sRecord + " field " + f.sName +
                                                        ElementName(f, i) + " holds a value that is not a finite number" +
                                                        " (record at offset " + std::to_string(nStart) + ")");
                continue;
            }
            for (int i = iFirst; i <= iLast; ++i) {
                const long long l = rv.Field(k)[static_cast<std::size_t>(i)].lValue;
                if (l < f.lMin || l > f.lMax)
                    throw platform::FileFormatError(
                        r.Name() + " is damaged: " + m_sRecord + " field " + f.sName + ElementName(f, i) + " holds " +
                        std::to_string(l) +
                        ", outside " + std::to_string(f.lMin) + " to " + std::to_string(f.lMax) + " (record at offset " +
                        std::to_string(nStart) + ")");
            }
        }
        return rv;
    }

    // Puts decoded values into the object, field by field in file order.
    void Apply(const RecordValues& rv, T& obj) const {
        for (std::size_t k = 0; k < m_fields.size(); ++k) {
            const Field& f = m_fields[k];
            if (!f.set)
                continue;
            const auto [iFirst, iLast] = UsedRange(f, [&](const Field& c) { return rv.Int(c.sName); });
            for (int i = iFirst; i <= iLast; ++i)
                f.set(obj, i, rv.Field(k)[static_cast<std::size_t>(i)]);
        }
    }

    // Decode and Apply in one.
    void Read(platform::BinaryReader& r, T& obj) const { Apply(Decode(r), obj); }

private:
    std::size_t IndexOf(const std::string& sName) const {
        auto it = m_pIndex->find(sName);
        if (it == m_pIndex->end())
            throw std::logic_error(m_sRecord + " has no field " + sName);
        return it->second;
    }

    template <class CountOf>
    std::pair<int, int> UsedRange(const Field& f, CountOf countOf) const {
        int iLast = f.iLast;
        if (!f.sCountField.empty()) {
            const long long lCount = countOf(m_fields[IndexOf(f.sCountField)]);
            if (lCount < iLast)
                iLast = static_cast<int>(lCount < f.iFirst - 1 ? f.iFirst - 1 : lCount);
        }
        return {f.iFirst, iLast};
    }

    clsRecordLayout& Scalar(const std::string& sName, FieldType type, Getter get, Setter set) {
        Field f;
        f.sName = sName;
        f.type = type;
        f.get = std::move(get);
        f.set = std::move(set);
        return Add(std::move(f));
    }
    clsRecordLayout& Array(const std::string& sName, FieldType type, int iElements, int iFirst, int iLast, Getter get,
                           Setter set) {
        Field f;
        f.sName = sName;
        f.type = type;
        f.iElements = iElements;
        f.iFirst = iFirst;
        f.iLast = iLast;
        f.get = std::move(get);
        f.set = std::move(set);
        return Add(std::move(f));
    }
    clsRecordLayout& Add(Field f) {
        if (!m_pIndex->emplace(f.sName, m_fields.size()).second)
            throw std::logic_error(m_sRecord + " names field " + f.sName + " twice");
        m_fields.push_back(std::move(f));
        Recount();
        return *this;
    }
    void Recount() {
        m_nSize = 0;
        for (auto& f : m_fields) {
            f.nOffset = m_nSize;
            m_nSize += f.Width();
        }
    }

    template <class G>
    static Getter NumberGetter(G get) {
        return [get](T& t, int i) { return FieldValue::Number(static_cast<long long>(get(t, i))); };
    }
    template <class N, class S>
    static Setter NumberSetter(S set) {
        return [set](T& t, int i, const FieldValue& v) { set(t, i, static_cast<N>(v.lValue)); };
    }
    template <class G>
    static Getter RealGetter(G get) {
        return [get](T& t, int i) { return FieldValue::Real(static_cast<double>(get(t, i))); };
    }
    template <class S>
    static Setter RealSetter(S set) {
        return [set](T& t, int i, const FieldValue& v) { set(t, i, v.dValue); };
    }
    template <class G>
    static Getter TextGetter(G get) {
        return [get](T& t, int i) { return FieldValue::Text(std::string(get(t, i))); };
    }
    template <class S>
    static Setter TextSetter(S set) {
        return [set](T& t, int i, const FieldValue& v) { set(t, i, v.sValue); };
    }

    static std::string ElementName(const Field& f, int i) {
        return f.iElements > 1 ? "(" + std::to_string(i) + ")" : std::string();
    }

    void WriteElement(const Field& f, int i, const FieldValue& v, platform::BinaryWriter& w) const {
        if (f.type != FieldType::Text && f.type != FieldType::Double && (v.lValue < f.lMin || v.lValue > f.lMax))
            throw platform::FileFormatError(m_sRecord + " field " + f.sName + ElementName(f, i) + " value " +
                                            std::to_string(v.lValue) + " is beyond what the file can hold (" +
                                            std::to_string(f.lMin) + " to " + std::to_string(f.lMax) + ")");
        // What could not be read back is not written.
        if (f.type == FieldType::Double && !std::isfinite(v.dValue))
            throw platform::FileFormatError(m_sRecord + " field " + f.sName + ElementName(f, i) +
                                            " holds a value that is not a finite number");
        try {
            switch (f.type) {
            case FieldType::Integer: w.WriteInt16(platform::NarrowToInt16(v.lValue)); break;
            case FieldType::Long: w.WriteInt32(platform::NarrowToInt32(v.lValue)); break;
            case FieldType::Double: w.WriteDouble(v.dValue); break;
            case FieldType::Text: w.WriteFixedText(v.sValue, f.nTextWidth); break;
            }
        } catch (const platform::NarrowingError&) {
            throw platform::FileFormatError(m_sRecord + " field " + f.sName + ElementName(f, i) + " value " +
                                            std::to_string(v.lValue) + " does not fit the file");
        }
    }
    static void WriteZero(const Field& f, platform::BinaryWriter& w) {
        for (std::size_t n = 0; n < f.ElementWidth(); ++n)
            w.WriteByte(0);
    }
    static FieldValue ReadElement(const Field& f, platform::BinaryReader& r) {
        switch (f.type) {
        case FieldType::Integer: return FieldValue::Number(r.ReadInt16());
        case FieldType::Long: return FieldValue::Number(r.ReadInt32());
        case FieldType::Double: return FieldValue::Real(r.ReadDouble());
        case FieldType::Text: return FieldValue::Text(r.ReadFixedText(f.nTextWidth));
        }
        return {};
    }

    std::string m_sRecord;
    std::vector<Field> m_fields;
    std::shared_ptr<std::unordered_map<std::string, std::size_t>> m_pIndex =
        std::make_shared<std::unordered_map<std::string, std::size_t>>();
    std::size_t m_nSize = 0;
};
