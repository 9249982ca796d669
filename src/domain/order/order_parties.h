#pragma once

// The people of an order: patient, visit address, prescribing doctor and field agents.

#include "shared_records.h"

namespace velto {

// The patient. "primary" and "default" read as false when absent or null; a value of
// another kind still fails.
struct ConsumerProfile
{
    QString id;
    QString name;
    std::optional<QString> email;
    std::optional<QString> gender;
    std::optional<qint64> age;
    std::optional<QString> dob;
    QString phone; // may be empty
    bool primary = false;
    bool isDefault = false; // travels as "default"
    bool whatsappOptedIn = false;

    VELTO_RECORD(ConsumerProfile);
};

// The address of the visit.
struct ConsumerAddress
{
    std::optional<QString> flatHouseBuilding;
    std::optional<QString> floorFlatNo;
    QString areaLocality;
    std::optional<QString> subLocality;
    std::optional<QString> landmark;
    QString formattedAddress;
    std::optional<QString> streetName;
    std::optional<QString> streetNumber;
    std::optional<QString> pinCode;
    QString countryCode;

    VELTO_RECORD(ConsumerAddress);
};

// The doctor who prescribed the tests.
struct PrescribedDoctor
{
    std::optional<QString> id;
    QString name;
    std::optional<QString> speciality;

    VELTO_RECORD(PrescribedDoctor);
};

// The phlebotomist assigned to a home collection. Kept a type of its own: it never
// equals a Technician with the same values.
struct Phlebotomist
{
    QString id; // the agent's user id
    QString name;
    QString phone;
    std::optional<LiveLocation> location;

    VELTO_RECORD(Phlebotomist);
};

// The field technician assigned to a visit.
struct Technician
{
    QString id;
    QString name;
    QString phone;
    std::optional<LiveLocation> location;

    VELTO_RECORD(Technician);
};

} // namespace velto
