#include "ui/modFonts.h"

#include <QApplication>

namespace modFonts {

const std::vector<FaceSubstitute>& Substitutes() {
    static const std::vector<FaceSubstitute> table = {
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")}},
    };
    return table;
}

QFont DefaultFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return font;
}

void UseGameFonts() {
    for (const FaceSubstitute& face : Substitutes())
        QFont::insertSubstitutions(face.sAsked, face.substitutes);
    QApplication::setFont(DefaultFont());
}

} // namespace modFonts
