#pragma once
// The languages the interface speaks, and a text in every one of them side by
// side. A text takes each language's column in its constructor, so a language
// added later is a column the compiler asks of every text.

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <utility>

namespace vq {

enum class Language { English, Portuguese };
inline constexpr std::size_t kLanguageCount = 2;

// Anything held once per language: a list of lines, an address.
template <class T>
class Translated {
public:
    Translated(T english, T portuguese) : columns_{std::move(english), std::move(portuguese)} {}
    const T& in(Language language) const { return columns_[std::size_t(language)]; }

private:
    std::array<T, kLanguageCount> columns_;
};

// A caption or message in every language, from string literals. A default
// text is none at all: a caption row leaves that text alone.
class Text {
public:
    constexpr Text() = default;
    template <std::size_t E, std::size_t P>
    constexpr Text(const char16_t (&english)[E], const char16_t (&portuguese)[P])
        : columns_{QStringView(english, E - 1), QStringView(portuguese, P - 1)} {}

    bool isNull() const { return columns_[0].isNull(); }
    // The literal itself, not a copy.
    QString in(Language language) const {
        const QStringView v = columns_[std::size_t(language)];
        return QString::fromRawData(v.data(), v.size());
    }

private:
    std::array<QStringView, kLanguageCount> columns_{};
};

}  // namespace vq
