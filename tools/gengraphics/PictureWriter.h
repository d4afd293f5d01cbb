#pragma once
// Writes the generated pictures into the program folder. Pictures are named the
// way the game asks for them ("\graphics\screens\misc\red-dot.gif") and land
// where the game looks for them (folders lower-case, the file name as given).
// The file's extension picks the format: .jpg JPEG, .gif GIF, .png PNG.
#include <QColor>
#include <QImage>

#include <filesystem>
#include <string>

namespace gengraphics {

class PictureWriter {
public:
    explicit PictureWriter(std::filesystem::path programFolder);

    // GIF pictures are blended over `matte` where their edges are soft; pixels
    // less than half covered stay transparent.
    void Write(const std::string& sGamePath, const QImage& image, QColor matte = Qt::black, int iQuality = 90);

    const std::filesystem::path& ProgramFolder() const { return m_programFolder; }
    int Count() const { return m_iCount; }

private:
    std::filesystem::path m_programFolder;
    int m_iCount = 0;
};

} // namespace gengraphics
