#pragma once

#include <QString>

// Analytics logger: configured once at launch, then logs named events without parameters.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void configure() = 0;
    virtual void logEvent(const QString &name) = 0;
};

// Appends one JSON line per event ({"event": ..., "time": ...}) to a local file. Sends nothing.
class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(QString path);
    void configure() override;
    void logEvent(const QString &name) override;

private:
    QString m_path;
    bool m_configured = false;
};
