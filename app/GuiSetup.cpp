/*
 * Registers fallback families for three font names that the windows request, so text uses the
 * listed look-alikes, in order, when the named font is not installed.
 */
#include "app/GuiSetup.h"
#include <QFont>
#include <QStringList>

void configureApplication()
{
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Wine Tahoma"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
