/*
 * Defines the process-wide variables that the header declares, and the store for the [Message]
 * texts of the current language, which is a hash created on first use.
 */
#include "app/Globals.h"
#include <QStringList>

QByteArray TargetSerialList;
std::vector<std::uint8_t> AnimationNumbers;
std::vector<std::uint8_t> AnimationParams;
std::vector<std::uint8_t> RandomAnimationIDs;
std::uint8_t RandomAnimationState = 0;
bool AckReceived = false;
std::mutex AckMutex;
bool SendBusy = false;
bool CompletingProgram = false;

namespace {
// A function-local static is built on first call, so it does not depend on the order in which
// globals in other files are initialised.
QHash<QString, QString>& texts()
{
    static QHash<QString, QString> t;
    return t;
}
} // namespace

namespace MessageTexts {

// A key that was never set gives an empty string, because QHash::value returns a
// default-constructed value.
QString text(const QString& key) { return texts().value(key); }
void set(const QString& key, const QString& value) { texts().insert(key, value); }
void clear() { texts().clear(); }

const QStringList& keys()
{
    static const QStringList k = {
        QStringLiteral("Sending"),          QStringLiteral("AnswerError"),     QStringLiteral("DeleteALL"),
        QStringLiteral("SystemMSG"),        QStringLiteral("Savehint"),        QStringLiteral("Sendhint"),
        QStringLiteral("StartPreview"),     QStringLiteral("AskTimeClose"),    QStringLiteral("PortOpenError"),
        QStringLiteral("AskSavetext"),      QStringLiteral("RandomEnable_Tip"), QStringLiteral("RandomEnable_C1"),
        QStringLiteral("RandomEnable_C2"),  QStringLiteral("RandomEnable_C3"), QStringLiteral("RandomEnable_C4"),
        QStringLiteral("SendingOk"),        QStringLiteral("selectAfun"),      QStringLiteral("RegisterEndRstar"),
        QStringLiteral("Registerfirst"),    QStringLiteral("Registerinfo"),    QStringLiteral("StopPreview"),
    };
    return k;
}

// Only keys starting with RandomEnable_ qualify. Of the listed keys that makes five:
// RandomEnable_Tip and RandomEnable_C1 to C4.
bool emptiedWhenMissing(const QString& key) { return key.startsWith(QLatin1String("RandomEnable_")); }

} // namespace MessageTexts
