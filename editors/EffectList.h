#pragma once
// The effect lists of the time, temperature and text editors: language/<L>/Time.txt, Temp.txt
// and Text1.txt, one effect name per line, line n being show style n.
#include <QString>
#include <QStringList>

// The effect names of the list file in that language's folder. A missing or unreadable file
// gives no effects: the editor opens with an empty list.
QStringList loadEffectList(const QString& language, const QString& fileName);
