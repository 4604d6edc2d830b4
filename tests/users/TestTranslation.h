#pragma once
// A language for the tests: the texts of a small table read as the table says, by their scope
// and English; every other text stays English. It is in use while the object lives.

#include <map>
#include <utility>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

class TestTranslation : public QTranslator {
public:
    // {scope, English} -> the text in the test's language.
    using Texts = std::map<std::pair<QString, QString>, QString>;

    explicit TestTranslation(Texts texts)
        : mTexts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TestTranslation() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* scope, const char* english, const char* = nullptr, int = -1) const override
    {
        const auto found = mTexts.find({QString::fromUtf8(scope), QString::fromUtf8(english)});
        return found == mTexts.end() ? QString() : found->second;
    }

private:
    Texts mTexts;
};
