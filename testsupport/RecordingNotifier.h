#pragma once

#include <QString>
#include <QStringList>

#include "Notifier.h"

// Keeps the messages the windows would have shown.
class RecordingNotifier final : public velnori::Notifier {
public:
    void Warn(QWidget*, const QString&, const QString& text) override { messages << text; }
    bool Ask(QWidget*, const QString&, const QString& text) override {
        questions << text;
        return answer;
    }
    QStringList messages;
    QStringList questions;
    bool answer = true;  // what every question is answered
};
