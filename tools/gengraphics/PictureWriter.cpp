/*
 * Turns a game path into a file under the program folder, encodes the image by extension and
 * throws on failure, so a normal return means the picture was written.
 */
#include "PictureWriter.h"

#include "GifWriter.h"
#include "platform/Paths.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace gengraphics {

namespace fs = std::filesystem;

PictureWriter::PictureWriter(fs::path programFolder) : m_programFolder(std::move(programFolder)) {}

void PictureWriter::Write(const std::string& sGamePath, const QImage& image, QColor matte, int iQuality) {
    const fs::path target = m_programFolder / platform::MapGamePath(sGamePath);
    // Neither QFile nor QImage::save creates missing folders.
    fs::create_directories(target.parent_path());
    std::string sExt = target.extension().string();
    // Only this copy is lowered, so "A.GIF" picks GIF yet keeps its name; unsigned char keeps
    // negative values from tolower.
    std::transform(sExt.begin(), sExt.end(), sExt.begin(), [](unsigned char c) { return std::tolower(c); });
    const QString sTarget = QString::fromStdString(target.string());

    bool bOk = false;
    if (sExt == ".gif") {
        QFile file(sTarget);
        const QByteArray data = EncodeGif(image, matte);
        // A short write counts as failure too.
        bOk = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
    } else if (sExt == ".jpg" || sExt == ".jpeg") {
        bOk = image.convertToFormat(QImage::Format_RGB32).save(sTarget, "JPG", iQuality);
    } else if (sExt == ".png") {
        bOk = image.save(sTarget, "PNG");
    } else {
        throw std::runtime_error("no writer for the picture " + target.string());
    }
    if (!bOk)
        throw std::runtime_error("could not write the picture " + target.string());
    // Failures throw earlier, so only written pictures count.
    ++m_iCount;
}

} // namespace gengraphics
