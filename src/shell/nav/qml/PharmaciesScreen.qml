import Velto.Kit
import Velto.Shell

// "/pharmacies": pharmacy services are not offered yet.
UnavailableSectionPage {
    objectName: "pharmaciesScreen"
    title: "Pharmacies"
    glyph: IconHelper.material(0xE550) // local_pharmacy
    message: "Pharmacy services are not available yet."
}
