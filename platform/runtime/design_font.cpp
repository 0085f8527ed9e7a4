#include "platform/runtime/design_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString family = QStringLiteral("MS Sans Serif");

// Once per run: the substitution holds for every font of the family from then on.
void substituteWhereMissing()
{
    static const bool done = [] {
        if (!QFontDatabase::families().contains(family))
            QFont::insertSubstitutions(family, {QStringLiteral("DejaVu Sans"),
                                                QStringLiteral("Liberation Sans"),
                                                QStringLiteral("Sans Serif")});
        return true;
    }();
    (void)done;
}

} // namespace

QFont DesignFont()
{
    substituteWhereMissing();
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
