#include "ui/common/fonts.h"

QFont AppFonts::named(const QString &name, qreal pixelSize)
{
    const bool light = name == QLatin1String("AppleSDGothicNeo-Light");
    const bool regular = name == QLatin1String("AppleSDGothicNeo");
    QFont font = light || regular ? QFont(family()) : QFont();
    if (light)
        font.setWeight(QFont::Light);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}
