#pragma once

#include <QString>
#include <QStringList>

#include "Notifier.h"

// Keeps the messages the windows would have shown.
class RecordingNotifier final : public velnori::Notifier {
public:
    void Warn(QWidget*, const QString&, const QString& text) override { messages << text; }
    QStringList messages;
};
