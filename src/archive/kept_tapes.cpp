/*
 * Lists the archive folder, decodes each file that has a valid day and the ".fita" ending, and
 * keeps its line count and last total but not its text.
 */
#include "archive/kept_tapes.h"

#include "archive/tape_export.h"
#include "shell/tape_archive.h"
#include "shell/tape_record.h"

#include <algorithm>

namespace vq {

QString keptTapeText(Files& files, const QString& name) {
    const auto bytes = files.read(name);
    return bytes ? TapeRecord::decode(*bytes).tape : QString();
}

std::vector<KeptTape> keptTapes(Files& files) {
    std::vector<KeptTape> kept;
    for (const QString& file : files.list(kArchiveFolder)) {
        const QDate day = archivedDay(file);
        if (!day.isValid() || !file.endsWith(QLatin1String(".fita"))) continue;
        KeptTape t;
        t.name = kArchiveFolder + QLatin1Char('/') + file;
        t.day = day;
        const QString tape = keptTapeText(files, t.name);
        t.lines = lineCount(tape);
        t.lastTotal = lastTotal(tape);
        kept.push_back(std::move(t));
    }
    std::sort(kept.begin(), kept.end(), [](const KeptTape& a, const KeptTape& b) {
        // The ending is cut before comparing: "-" sorts before ".", so with it "2024-12-20-2.fita"
        // would come ahead of "2024-12-20.fita".
        return a.day != b.day ? a.day > b.day : a.name.chopped(5) < b.name.chopped(5);
    });
    return kept;
}

}  // namespace vq
