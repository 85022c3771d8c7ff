#pragma once
// The default printer, without a dialog: the lines printed are kept and go
// to the printer as one document when it ends.

#include "platform/controls/controls.h"
#include "platform/services.h"

#include <optional>
#include <vector>

namespace vq {

class QtPrinter : public Printer {
public:
    bool setFont(const QString& name, double size) override;
    bool print(const QString& text) override;
    bool endDocument() override;

    // Prints into this PDF file instead of the default printer (empty: the
    // printer again), so a print can be read back.
    void setOutputFile(const QString& path) { outputFile_ = path; }

private:
    // Asked once per document: finding the default printer asks the print system.
    bool available();

    struct Line {
        FontSpec font;
        QString text;
    };
    FontSpec font_{QStringLiteral("Courier"), 10, false};
    std::vector<Line> lines_;
    std::optional<bool> available_;
    QString outputFile_;
};

}  // namespace vq
