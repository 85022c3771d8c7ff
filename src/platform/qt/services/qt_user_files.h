#pragma once
// Files the user names: Qt's own save dialog (the same on every desktop, and
// scriptable), writes that replace a file whole or not at all, and the
// printed layout as PDF.

#include "platform/services.h"

namespace vq {

class QtWindowSystem;

class QtUserFiles : public UserFiles {
public:
    explicit QtUserFiles(QtWindowSystem& windows) : windows_(windows) {}
    std::optional<Choice> askSaveAs(const QString& title, const QString& folder, const QString& name,
                                    const QStringList& types) override;
    bool write(const QString& path, const QByteArray& bytes) override;
    bool writePdf(const QString& path, const QString& text, const QString& fontName, double size) override;

private:
    QtWindowSystem& windows_;
};

}  // namespace vq
