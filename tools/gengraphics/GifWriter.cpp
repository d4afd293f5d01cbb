#include "GifWriter.h"

#include <QHash>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gengraphics {

namespace {

constexpr int kMaxCodes = 4096;

// Packs variable-width codes least significant bit first and cuts the stream
// into the sub-blocks of at most 255 bytes that the format wants.
class CodeStream {
public:
    void Put(int code, int width) {
        m_bits |= static_cast<std::uint32_t>(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<char>(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    void AppendBlocks(QByteArray& out) {
        if (m_count > 0)
            m_bytes.push_back(static_cast<char>(m_bits & 0xFF));
        m_bits = 0;
        m_count = 0;
        for (qsizetype i = 0; i < m_bytes.size(); i += 255) {
            const qsizetype n = std::min<qsizetype>(255, m_bytes.size() - i);
            out.append(static_cast<char>(n));
            out.append(m_bytes.constData() + i, n);
        }
        out.append('\0');
    }

private:
    QByteArray m_bytes;
    std::uint32_t m_bits = 0;
    int m_count = 0;
};

void PutWord(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Compresses the palette indices. The code width grows one step when the table
// reaches the next power of two; a full table is cleared. The width for the end
// code follows the table the decoder builds from the last code, which is one
// entry ahead of the encoder's.
void Compress(const std::vector<std::uint8_t>& indices, int minCodeSize, CodeStream& stream) {
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    // (code, next index) -> code; kept between pictures and cleared slot by slot
    static std::vector<int> table(static_cast<std::size_t>(kMaxCodes) * 256, -1);
    static std::vector<std::size_t> used;
    auto reset = [&] {
        for (std::size_t at : used)
            table[at] = -1;
        used.clear();
    };
    reset();
    int width = minCodeSize + 1;
    int lastCode = end;
    bool bFirstAfterClear = true;

    stream.Put(clear, width);
    int current = indices.empty() ? 0 : indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int next = indices[i];
        const std::size_t at = static_cast<std::size_t>(current) * 256 + static_cast<std::size_t>(next);
        int& slot = table[at];
        if (slot >= 0) {
            current = slot;
            continue;
        }
        stream.Put(current, width);
        bFirstAfterClear = false;
        slot = ++lastCode;
        used.push_back(at);
        if (lastCode >= (1 << width) && width < 12)
            ++width;
        if (lastCode == kMaxCodes - 1) {
            stream.Put(clear, width);
            reset();
            width = minCodeSize + 1;
            lastCode = end;
            bFirstAfterClear = true;
        }
        current = next;
    }
    stream.Put(current, width);
    // The decoder adds an entry for every code but the first after a clear.
    if (!bFirstAfterClear && lastCode < kMaxCodes - 1) {
        ++lastCode;
        if (lastCode >= (1 << width) && width < 12)
            ++width;
    }
    stream.Put(end, width);
}

struct Palette {
    std::vector<QRgb> colours;
    QHash<QRgb, int> index; // every opaque colour of the picture -> palette entry
};

// Up to `limit` colours: the exact colours when they fit, else a median cut
// (the box of colours with the widest spread is split at its weighted median
// until there are enough boxes; each box gives its weighted average).
Palette MakePalette(const std::vector<QRgb>& pixels, int limit) {
    QHash<QRgb, int> counts;
    for (QRgb p : pixels)
        ++counts[p];
    Palette palette;
    if (counts.size() <= limit) {
        std::vector<QRgb> keys(counts.keyBegin(), counts.keyEnd());
        std::sort(keys.begin(), keys.end());
        for (QRgb c : keys) {
            palette.index.insert(c, static_cast<int>(palette.colours.size()));
            palette.colours.push_back(c);
        }
        return palette;
    }

    struct Entry {
        QRgb c;
        int n;
    };
    std::vector<Entry> entries;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        entries.push_back({it.key(), it.value()});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.c < b.c; });
    auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };

    struct Box {
        std::size_t begin, end;
        int spread = 0, widest = 0;
    };
    auto measure = [&](Box& box) {
        box.spread = 0;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (std::size_t i = box.begin; i < box.end; ++i) {
                lo = std::min(lo, channel(entries[i].c, ch));
                hi = std::max(hi, channel(entries[i].c, ch));
            }
            if (hi - lo > box.spread) {
                box.spread = hi - lo;
                box.widest = ch;
            }
        }
    };
    std::vector<Box> boxes{{0, entries.size()}};
    measure(boxes[0]);
    while (static_cast<int>(boxes.size()) < limit) {
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return (a.end - a.begin > 1 ? a.spread : -1) < (b.end - b.begin > 1 ? b.spread : -1);
        });
        if (widest->end - widest->begin < 2 || widest->spread == 0)
            break;
        Box box = *widest;
        const int ch = box.widest;
        std::sort(entries.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  entries.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [&](const Entry& a, const Entry& b) { return channel(a.c, ch) < channel(b.c, ch); });
        long long total = 0, running = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += entries[i].n;
        std::size_t cut = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            running += entries[i].n;
            cut = i + 1;
            if (2 * running >= total)
                break;
        }
        Box low{box.begin, cut}, high{cut, box.end};
        measure(low);
        measure(high);
        *widest = low;
        boxes.push_back(high);
    }
    for (const Box& box : boxes) {
        long long r = 0, g = 0, b = 0, n = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            r += static_cast<long long>(qRed(entries[i].c)) * entries[i].n;
            g += static_cast<long long>(qGreen(entries[i].c)) * entries[i].n;
            b += static_cast<long long>(qBlue(entries[i].c)) * entries[i].n;
            n += entries[i].n;
            palette.index.insert(entries[i].c, static_cast<int>(palette.colours.size()));
        }
        palette.colours.push_back(qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)));
    }
    return palette;
}

} // namespace

QByteArray EncodeGif(const QImage& image, QColor matte) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    const QRgb m = matte.rgb();

    std::vector<QRgb> opaque;
    opaque.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::vector<bool> transparent(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), false);
    bool bAnyTransparent = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
            if (a < 128) {
                transparent[at] = true;
                bAnyTransparent = true;
                opaque.push_back(0);
                continue;
            }
            auto mix = [a](int c, int back) { return (c * a + back * (255 - a) + 127) / 255; };
            opaque.push_back(qRgb(mix(qRed(p), qRed(m)), mix(qGreen(p), qGreen(m)), mix(qBlue(p), qBlue(m))));
        }
    }

    std::vector<QRgb> colouredOnly;
    for (std::size_t i = 0; i < opaque.size(); ++i)
        if (!transparent[i])
            colouredOnly.push_back(opaque[i]);
    const int offset = bAnyTransparent ? 1 : 0; // entry 0 is the transparent one
    const Palette palette = MakePalette(colouredOnly, 256 - offset);

    const int entries = static_cast<int>(palette.colours.size()) + offset;
    int bits = 1;
    while ((1 << bits) < entries)
        ++bits;
    const int minCodeSize = std::max(2, bits);

    std::vector<std::uint8_t> indices(opaque.size());
    for (std::size_t i = 0; i < opaque.size(); ++i)
        indices[i] = transparent[i] ? 0 : static_cast<std::uint8_t>(palette.index.value(opaque[i]) + offset);

    QByteArray out("GIF89a");
    PutWord(out, w);
    PutWord(out, h);
    out.append(static_cast<char>(0x80 | (7 << 4) | (bits - 1)));
    out.append('\0'); // background entry
    out.append('\0'); // square pixels
    for (int i = 0; i < (1 << bits); ++i) {
        QRgb c = m;
        if (i >= offset && i - offset < static_cast<int>(palette.colours.size()))
            c = palette.colours[static_cast<std::size_t>(i - offset)];
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    if (bAnyTransparent) {
        const char control[] = {'\x21', '\xF9', '\x04', '\x01', '\0', '\0', '\0', '\0'};
        out.append(control, sizeof control);
    }
    out.append('\x2C');
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, w);
    PutWord(out, h);
    out.append('\0');
    out.append(static_cast<char>(minCodeSize));
    CodeStream stream;
    Compress(indices, minCodeSize, stream);
    stream.AppendBlocks(out);
    out.append('\x3B');
    return out;
}

} // namespace gengraphics
