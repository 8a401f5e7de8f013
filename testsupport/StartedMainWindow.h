#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <string>

#include "Clock.h"
#include "Form1.h"
#include "Notifier.h"
#include "ProgramState.h"

// Starts the main window over a folder as the program starts it: the window before it
// (if any) gone first, a fresh program state, the load sequence, the window shown and its
// first events handled. `end` stands for the end of the program; readOnly for a folder
// another program holds.
inline void StartMainWindow(
    std::unique_ptr<velnori::Form1>& form, std::unique_ptr<velnori::ProgramState>& program, const std::string& folder,
    const velnori::Clock& clock, velnori::Notifier& notifier, std::function<void()> end = [] {},
    bool readOnly = false) {
    form.reset();
    program = std::make_unique<velnori::ProgramState>();
    program->folder = folder;
    program->readOnly = readOnly;
    form = std::make_unique<velnori::Form1>(*program, clock, notifier);
    form->SetEndProgram(std::move(end));
    form->RunLoadSequence();
    form->ShowAfterLoad();
    QApplication::processEvents();
}
