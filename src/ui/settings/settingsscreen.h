#pragma once

#include "core/moderules.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

class ReviewPrompt;
class SettingsStore;
#include "core/whisperstate.h"

// What the settings screen does beyond layout: the switches with their change rules, Clear
// All, the spoken sample with its one-second speaker look, the Q&A example's expansion, the
// Chinese-locale check, and the target language as the screen's own stored binding. The
// transient state lives as long as one screen.
class SettingsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WhisperState *state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString trashIcon READ trashIcon NOTIFY trashIconChanged)
    Q_PROPERTY(bool tapToPlaySound READ tapToPlaySound NOTIFY tapToPlaySoundChanged)
    Q_PROPERTY(bool isQAMessageExpanded READ isQAMessageExpanded WRITE setQAMessageExpanded NOTIFY
                   isQAMessageExpandedChanged)
    Q_PROPERTY(bool isChineseLocale READ isChineseLocale NOTIFY stateChanged)
    // The stored "foreignLanguage" read and written here directly; the same value as the
    // state's foreignLanguage.
    Q_PROPERTY(QString foreignLanguage READ foreignLanguage WRITE setForeignLanguage NOTIFY
                   foreignLanguageChanged)
    // The languages in catalogue order (raw values) and their names in the UI language.
    Q_PROPERTY(QStringList languages READ languages CONSTANT)
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(QString woodstockDescription READ woodstockDescription CONSTANT)
    // How long the speaker keeps its filled look after a tap, in milliseconds.
    Q_PROPERTY(
        int speakerResetInterval MEMBER m_speakerResetInterval NOTIFY speakerResetIntervalChanged)

public:
    // The switches that carry a change rule.
    enum Toggle {
        PlaySound = int(moderules::Toggle::PlaySound),
        ArchiveSound = int(moderules::Toggle::ArchiveSound),
        Hashtag = int(moderules::Toggle::Hashtag),
        ExpressionPolish = int(moderules::Toggle::ExpressionPolish),
        AutoTranslate = int(moderules::Toggle::AutoTranslate),
        AnswerMode = int(moderules::Toggle::AnswerMode),
        SimultaneousInterpretation = int(moderules::Toggle::SimultaneousInterpretation),
    };
    Q_ENUM(Toggle)

    // Asks for reviews with the prompt of the services of the engine that made it, unless one is
    // set with setReviewPrompt.
    explicit SettingsScreen(QObject *parent = nullptr);

    WhisperState *state() const { return m_state; }
    void setState(WhisperState *state);
    void setReviewPrompt(ReviewPrompt *prompt) { m_reviewPrompt = prompt; }

    QString trashIcon() const { return m_trashIcon; }
    bool tapToPlaySound() const { return m_tapToPlaySound; }
    bool isQAMessageExpanded() const { return m_qaExpanded; }
    void setQAMessageExpanded(bool expanded);
    bool isChineseLocale() const;
    QString foreignLanguage() const;
    void setForeignLanguage(const QString &rawValue);
    static QStringList languages();
    static QStringList languageNames();
    // The position of a language (raw value) in languages(), or -1.
    Q_INVOKABLE static int languageIndex(const QString &rawValue);
    static QString woodstockDescription();

    // The user set a switch: stores the value and applies its rule.
    Q_INVOKABLE void change(Toggle toggle, bool value);
    // "Clear All" tapped: the confirmation opens and the row's icon turns to the outline.
    Q_INVOKABLE void clearAllTapped();
    // The confirmation's "Clear All": empties the notes and saves, undoably; recordings stay.
    Q_INVOKABLE void confirmClearAll();
    // The speaker of the sample row: plays the sample in the chosen voice.
    Q_INVOKABLE void playSample();
    Q_INVOKABLE void toggleQAMessage() { setQAMessageExpanded(!m_qaExpanded); }
    Q_INVOKABLE void requestReview();

signals:
    void stateChanged();
    void trashIconChanged();
    void tapToPlaySoundChanged();
    void isQAMessageExpandedChanged();
    void foreignLanguageChanged();
    void speakerResetIntervalChanged();

private:
    SettingsStore *settings() const;
    ReviewPrompt *reviewPrompt() const;
    void setTapToPlaySound(bool value);

    QPointer<WhisperState> m_state;
    QMetaObject::Connection m_storeConnection;
    ReviewPrompt *m_reviewPrompt = nullptr;
    QString m_trashIcon = QStringLiteral("trash.fill");
    bool m_tapToPlaySound = false;
    bool m_qaExpanded = false;
    int m_speakerResetInterval = 1000;
};
