#pragma once

#include "filter_sheet_controller.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace velto {

class LabUsersScreenController;

// The filter and sort sheet of the lab users list: the kit's sheet over the user filters
// (userFilterSpecs) in two tabs, "Filter" (role, status) and "Sort".
//
// QML input: values, the values the list holds (LabUsersScreenController.filters: role,
// status, sortOn, sortOrder; absent ones undefined); screen, the list's controller, whose
// option sets ("roles", "userStatus") the sheet offers as they stand.
// (The base is named with its namespace so that QML tooling sees it as the base.)
class UserFilterController : public velto::FilterSheetController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velto::LabUsersScreenController *screen READ screen WRITE setScreen NOTIFY screenChanged)

public:
    explicit UserFilterController(QObject *parent = nullptr);

    LabUsersScreenController *screen() const { return m_screen; }
    void setScreen(LabUsersScreenController *screen);

signals:
    void screenChanged();

private:
    QPointer<LabUsersScreenController> m_screen;
};

} // namespace velto
