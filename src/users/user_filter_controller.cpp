#include "user_filter_controller.h"

#include "lab_users_screen_controller.h"
#include "user_query.h"

namespace velto {

UserFilterController::UserFilterController(QObject *parent) : FilterSheetController(userFilterSpecs(), parent) {}

void UserFilterController::setScreen(LabUsersScreenController *screen)
{
    if (m_screen == screen)
        return;
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (screen) {
        setOptionSets(screen->optionSets());
        // The sets may still be on their way when the sheet opens.
        connect(screen, &LabUsersScreenController::optionSetsChanged, this,
                [this] { setOptionSets(m_screen->optionSets()); });
    }
    emit screenChanged();
}

} // namespace velto
