#pragma once
// The kept tapes as the earlier-tapes window lists them: newest day first,
// with the count of lines and the last total of each.

#include "platform/services.h"

#include <QDate>
#include <QString>

#include <vector>

namespace vq {

struct KeptTape {
    QString name;  // inside the data folder: "tapes/2024-12-20.fita"
    QDate day;
    qsizetype lines = 0;
    QString lastTotal;  // as shown; empty when the tape has none
};

// Every readable kept tape ("*.fita"; the ".bad" ones are not tapes to read),
// newest first; of one day, by name.
std::vector<KeptTape> keptTapes(Files& files);

// The tape text of a kept file; empty when it cannot be read.
QString keptTapeText(Files& files, const QString& name);

}  // namespace vq
