#pragma once
// Where users reach us: shown by the About window and the progress window's advice panel.
// Kept in one place so a change of address is one edit.
#include <QString>

namespace ContactInfo {
inline const QString webPage = QStringLiteral("https://www.orvane.example/");
inline const QString supportMail = QStringLiteral("support@orvane.example");
inline const QString remoteSupportPage =
    QStringLiteral("https://www.orvane.example/remote-support");
inline const QString phone = QStringLiteral("+33 1 23 45 67 89");
} // namespace ContactInfo
