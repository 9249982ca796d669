#pragma once

// A lab's home-collection fee slabs: by cart value and by distance.

#include "record_fwd.h"

namespace velto {

// One slab of the cart-value fee (amounts in rupees).
struct LabCartValueFee
{
    std::optional<QString> id; // null for a slab never saved
    std::optional<QString> labId;
    QString slabName;
    double fromAmount = 0;
    double toAmount = 0;
    double fee = 0;
    std::optional<qint64> priority; // the fee sections number slabs from 1
    bool active = true;
    std::optional<QString> serviceType; // only "HOME_COLLECTION" slabs are read and saved

    VELTO_RECORD(LabCartValueFee);
};

// One slab of the distance fee (distances in kilometres, fee in rupees).
struct LabDistanceSlab
{
    std::optional<QString> id;
    std::optional<QString> labId;
    QString slabName;
    double fromDistance = 0;
    double toDistance = 0;
    double fee = 0;
    std::optional<qint64> priority;
    bool active = true;

    VELTO_RECORD(LabDistanceSlab);
};

// Saves the complete list of a lab's distance slabs; only ever sent.
struct LabDistanceFeeUpdateRequest
{
    QList<LabDistanceSlab> slabs;

    VELTO_RECORD(LabDistanceFeeUpdateRequest);
};

} // namespace velto
