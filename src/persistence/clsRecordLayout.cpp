/*
 * Works out where each field of a fixed-size record lies, checks raw record bytes against the
 * accepted ranges, and lays text into fixed-width fields. Each change to the table runs Recount,
 * which rebuilds offsets and both check lists, so they always match the fields. Check tries the
 * flat list first and walks field by field only when that list fails or cannot be used, ending in
 * a FileFormatError that names the value. Misuse by the program, such as an unknown field name,
 * raises a logic_error instead.
 */
#include "persistence/clsRecordLayout.h"

#include "platform/TextCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

std::size_t RecordShape::IndexOf(const std::string& sField) const {
    const auto it = m_index.find(sField);
    if (it == m_index.end())
        throw std::logic_error(m_sRecord + " has no field " + sField);
    return it->second;
}

void RecordShape::Add(FieldShape f) {
    // The index entry is made first, under the place the field is about to take, so a repeated
    // name throws before the field list changes.
    if (!m_index.emplace(f.sName, m_fields.size()).second)
        throw std::logic_error(m_sRecord + " names field " + f.sName + " twice");
    m_fields.push_back(std::move(f));
    Recount();
}

void RecordShape::CountLastBy(const std::string& sCountField) {
    // Applies to the field added last, so at least one field must have been added.
    FieldShape& f = m_fields.back();
    f.sCountField = sCountField;
    // The count may follow the field it bounds; it is found once the record is whole.
    const auto it = m_index.find(sCountField);
    f.iCountField = it == m_index.end() ? -1 : static_cast<int>(it->second);
    Recount();
}

void QuickChecks::Add(const FieldShape& f) {
    const bool bInteger = f.type == FieldType::Integer;
    const long long lTypeMin = bInteger ? std::numeric_limits<std::int16_t>::min() : std::numeric_limits<std::int32_t>::min();
    const long long lTypeMax = bInteger ? std::numeric_limits<std::int16_t>::max() : std::numeric_limits<std::int32_t>::max();
    // The range is cut to what the type holds, since default limits are those of a long long and
    // would not fit the 32-bit comparison.
    const long long lMin = std::max(f.lMin, lTypeMin), lMax = std::min(f.lMax, lTypeMax);
    // A range wholly outside the type, such as 40000 and up on an Integer, leaves nothing to
    // accept. Its width would wrap to a huge number, so a flag makes Sound fail instead.
    if (f.type != FieldType::Double && f.type != FieldType::Text && lMin > lMax && f.iFirst <= f.iLast)
        m_bNone = true;
    // Stored as least value and width for a single unsigned comparison. For 1 to 17 that is 1 and
    // 16: 17 gives 16 and passes, while 0 wraps to 4294967295 and fails.
    const Ranged range{0, static_cast<std::uint32_t>(static_cast<std::int32_t>(lMin)),
                       static_cast<std::uint32_t>(static_cast<std::uint64_t>(lMax - lMin))};
    for (int i = f.iFirst; i <= f.iLast; ++i) {
        const std::size_t nAt = f.nOffset + static_cast<std::size_t>(i) * f.ElementWidth();
        if (nAt > std::numeric_limits<std::uint32_t>::max())
            throw std::logic_error("a checked field lies beyond what a record can hold");
        Ranged r = range;
        r.nAt = static_cast<std::uint32_t>(nAt);
        switch (f.type) {
        case FieldType::Integer: m_shorts.push_back(r); break;
        case FieldType::Long: m_longs.push_back(r); break;
        case FieldType::Double: m_reals.push_back(r.nAt); break;
        case FieldType::Text: break;
        }
    }
}

// Everything is rebuilt from nothing because a new range or count on the last field can change
// what needs checking.
void RecordShape::Recount() {
    m_nSize = 0;
    m_checked.clear();
    m_quick = QuickChecks();
    m_bQuick = true;
    for (std::size_t k = 0; k < m_fields.size(); ++k) {
        FieldShape& f = m_fields[k];
        // Fields are packed without padding: a Long after a lone Integer starts at byte 2. Values
        // may therefore be unaligned, which is why they are copied out with memcpy.
        f.nOffset = m_nSize;
        m_nSize += f.Width();
        if (!f.sCountField.empty()) {
            // Looked up again each time, so a count field added after the array it bounds is found
            // once it exists.
            const auto it = m_index.find(f.sCountField);
            f.iCountField = it == m_index.end() ? -1 : static_cast<int>(it->second);
        }
        // A field with no used entries still takes up its width above, but nothing in it is
        // checked.
        if (f.iFirst > f.iLast)
            continue;
        const bool bInteger = f.type == FieldType::Integer;
        const long long lTypeMin = bInteger ? std::numeric_limits<std::int16_t>::min() : std::numeric_limits<std::int32_t>::min();
        const long long lTypeMax = bInteger ? std::numeric_limits<std::int16_t>::max() : std::numeric_limits<std::int32_t>::max();
        if (f.type == FieldType::Double || (f.type != FieldType::Text && (f.lMin > lTypeMin || f.lMax < lTypeMax))) {
            m_checked.push_back({k, f.nOffset, f.type, f.iFirst, f.iLast, f.iCountField, f.lMin, f.lMax});
            m_quick.Add(f);
            // The flat list ignores counts and would test entries past the count, so one checked
            // field with a count sends the whole record through the field-by-field check.
            m_bQuick = m_bQuick && f.sCountField.empty();
        }
    }
}

std::string RecordShape::TextAt(const FieldShape& f, const std::uint8_t* pRecord, int i) {
    const std::uint8_t* q = pRecord + f.nOffset + static_cast<std::size_t>(i) * f.nTextWidth;
    return platform::Cp1252ToUtf8(reinterpret_cast<const char*>(q), f.nTextWidth);
}

namespace {

// The first of entries iFirst to iLast, numbers of type N laid from q, that
// lies outside lMin to lMax, or iLast + 1 when every one is inside.
template <class N>
int FirstOutOfRange(const std::uint8_t* q, int iFirst, int iLast, long long lMin, long long lMax) {
    for (int i = iFirst; i <= iLast; ++i) {
        N v;
        std::memcpy(&v, q + static_cast<std::size_t>(i) * sizeof(N), sizeof(N));
        // The value widens to long long here, so limits beyond the field's own type compare
        // correctly.
        if (v < lMin || v > lMax)
            return i;
    }
    return iLast + 1;
}

} // namespace

// Every record of a file passes here, so the loop reads each checked value
// straight from its place; the message is made only for a value refused.
void RecordShape::Check(const std::uint8_t* p, const std::string& sFile, std::size_t nAt) const {
    if (m_bQuick && m_quick.Sound(p))
        return;
    for (const CheckedField& c : m_checked) {
        int iLast = c.iLast;
        // The count comes from the same record and may itself be odd, so it is held between iFirst
        // - 1 and iLast. For entries 1 to 100, a count of 3 checks 1 to 3, a count of -5 becomes 0
        // and checks none, and 250 still stops at 100.
        if (c.iCountField >= 0) {
            const long long lCount = NumberAt(m_fields[static_cast<std::size_t>(c.iCountField)], p, 0);
            if (lCount < iLast)
                iLast = static_cast<int>(lCount < c.iFirst - 1 ? c.iFirst - 1 : lCount);
        }
        const std::uint8_t* const q = p + c.nOffset;
        switch (c.type) {
        case FieldType::Double:
            // The game never keeps a real that is not a number or infinite.
            for (int i = c.iFirst; i <= iLast; ++i) {
                double d;
                std::memcpy(&d, q + static_cast<std::size_t>(i) * 8, 8);
                if (!std::isfinite(d))
                    RefuseRead(m_fields[c.iField], i, p, sFile, nAt);
            }
            break;
        case FieldType::Integer:
            if (const int i = FirstOutOfRange<std::int16_t>(q, c.iFirst, iLast, c.lMin, c.lMax); i <= iLast)
                RefuseRead(m_fields[c.iField], i, p, sFile, nAt);
            break;
        case FieldType::Long:
            if (const int i = FirstOutOfRange<std::int32_t>(q, c.iFirst, iLast, c.lMin, c.lMax); i <= iLast)
                RefuseRead(m_fields[c.iField], i, p, sFile, nAt);
            break;
        case FieldType::Text: break;
        }
    }
}

void RecordShape::RefuseRead(const FieldShape& f, int i, const std::uint8_t* p, const std::string& sFile,
                             std::size_t nAt) const {
    // Reals need their own message because NumberAt reads only whole numbers. The offset reported
    // is that of the record, not of the field.
    if (f.type == FieldType::Double)
        throw platform::FileFormatError(sFile + " is damaged: " + m_sRecord + " field " + f.sName + f.ElementName(i) +
                                        " holds a value that is not a finite number" + " (record at offset " +
                                        std::to_string(nAt) + ")");
    throw platform::FileFormatError(sFile + " is damaged: " + m_sRecord + " field " + f.sName + f.ElementName(i) +
                                    " holds " + std::to_string(NumberAt(f, p, i)) + ", outside " +
                                    std::to_string(f.lMin) + " to " + std::to_string(f.lMax) + " (record at offset " +
                                    std::to_string(nAt) + ")");
}

const FieldShape& RecordValues::At(const std::string& sField, int iElement) const {
    if (!m_pShape)
        throw std::logic_error("no record was read here");
    const FieldShape& f = m_pShape->Fields()[m_pShape->IndexOf(sField)];
    // The bound is the number of elements in the file, not the used range, so entries the layout
    // ignores can still be looked at.
    if (iElement < 0 || iElement >= f.iElements)
        throw std::logic_error("field " + sField + " has no element " + std::to_string(iElement));
    return f;
}

namespace {

// The bytes of a text into its field, cut or padded with blanks. Most fields
// are a few characters, which go one by one: reaching the library's copy and
// fill costs more than that.
void LayPadded(std::string_view s, std::size_t nWidth, std::uint8_t* q) {
    const std::size_t n = s.size() < nWidth ? s.size() : nWidth;
    if (nWidth > 16) {
        // An empty view may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (n > 0)
            std::memcpy(q, s.data(), n);
        std::memset(q + n, ' ', nWidth - n);
        return;
    }
    for (std::size_t i = 0; i < nWidth; ++i)
        q[i] = i < n ? static_cast<std::uint8_t>(s[i]) : static_cast<std::uint8_t>(' ');
}

} // namespace

void WriteFixedTextField(std::string_view sUtf8, std::size_t nWidth, std::uint8_t* q) {
    // Plain ASCII, nearly every text the game keeps, is the same in the code page.
    unsigned char uHigh = 0;
    // Joining all bytes with OR leaves the top bit set if any byte had it, so one comparison after
    // the loop settles whether the text is ASCII.
    for (const char c : sUtf8)
        uHigh |= static_cast<unsigned char>(c);
    // Conversion comes before the cut because the width counts code page characters. An accented
    // letter such as é is two bytes in UTF-8 but one in the field; cutting first could split it.
    if (uHigh < 0x80)
        LayPadded(sUtf8, nWidth, q);
    else
        LayPadded(platform::Utf8ToCp1252(std::string(sUtf8)), nWidth, q);
}
