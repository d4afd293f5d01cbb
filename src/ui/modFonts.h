#pragma once
// The faces the game reads in. The screens name Arial, Courier New and Times
// New Roman and are laid out to their widths; a Linux desktop rarely carries
// those faces, so each name is mapped onto a family drawn to the same metrics.
// A face of other metrics (DejaVu Sans is a good deal wider) clips captions.
#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace modFonts {

struct FaceSubstitute {
    QString sAsked;          // the face a screen names
    QStringList substitutes; // families of the same metrics, in order of preference
};

// The substitution table the game installs.
const std::vector<FaceSubstitute>& Substitutes();
// The Debian package that carries the metric-compatible families.
inline constexpr const char* kFontPackage = "fonts-liberation2";
// The face every screen uses where it names none: Arial at 12 pixels, a size
// that does not depend on the screen's dots per inch.
QFont DefaultFont();
// Installs the substitution table and the default face. Called once the
// application exists, before the first window.
void UseGameFonts();

} // namespace modFonts
