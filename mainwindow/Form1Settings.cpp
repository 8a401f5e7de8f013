// The main window's Settings menu: the sky model the table, the chart and the real-time
// window are computed in.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "Form1.h"
#include "Form3.h"

namespace velnori {

// Has to run before ShowSkyModelChoice, which walks the menu stored here in skyModelMenu_ and
// finds the precise entry by its object name, so that name must stay the same in both places.
void Form1::BuildSettingsMenu() {
    QMenu* settings = menuBar()->addMenu("Settings(&S)");
    settings->setObjectName("Settings");
    QMenu* sky = settings->addMenu("Sky model(&M)");
    sky->setObjectName("SkyModel");
    // The group is exclusive by default, so checking one entry unchecks the other. The menu is its
    // parent and deletes it.
    auto* models = new QActionGroup(sky);
    const struct {
        const char* name;
        const char* text;
        const char* tip;
        SkyModelChoice model;
    } choices[] = {
        {"SkyClassic", "Classic (the table's own formulas)(&C)",
         "The table's low-precision formulas, exact to the character: angles truncated to a tenth, "
         "about 0.1 degree off the true Moon.",
         SkyModelChoice::Classic},
        {"SkyPrecise", "Precise (ERFA)(&P)",
         "The IAU's routines through ERFA: the Moon within about 0.005 degree, its range within 12 km, the "
         "echo's Doppler from the range rate; values rounded to the digits shown.",
         SkyModelChoice::Precise},
    };
    for (const auto& c : choices) {
        QAction* action = sky->addAction(QString::fromUtf8(c.text));
        action->setObjectName(c.name);
        action->setToolTip(QString::fromUtf8(c.tip));
        action->setStatusTip(QString::fromUtf8(c.tip));
        action->setCheckable(true);
        action->setChecked(program_.preferences.skyModel == c.model);
        models->addAction(action);
        // A copy of the value, because the handler runs after the local array of choices is gone.
        const SkyModelChoice model = c.model;
        connect(action, &QAction::triggered, this, [this, model] { ChooseSkyModel(model); });
    }
    sky->setToolTipsVisible(true);
    skyModelMenu_ = sky;
}

void Form1::ShowSkyModelChoice() {
    const bool precise = program_.preferences.skyModel == SkyModelChoice::Precise;
    // With Classic chosen both sides are false for SkyClassic, so it gets the mark. setChecked
    // does not emit triggered, so this cannot start ChooseSkyModel again.
    for (QAction* action : skyModelMenu_->actions())
        action->setChecked((action->objectName() == "SkyPrecise") == precise);
}

// The preference is stored before the table and the real-time window are refreshed. Picking the
// entry already checked still emits triggered and so recomputes too.
void Form1::ChooseSkyModel(SkyModelChoice model) {
    program_.preferences.skyModel = model;
    ShowSkyModelChoice();
    // The table is computed anew in the chosen model, as CAL. computes it.
    Command3Click();
    if (realTimeWindow_) realTimeWindow_->SkyModelChanged();
}

}  // namespace velnori
