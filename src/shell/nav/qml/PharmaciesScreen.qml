import Velto.Kit
import Velto.Shell

// "/pharmacies": pharmacy services are not offered yet.
UnavailableSectionPage {
    objectName: "pharmaciesScreen"
    title: "Pharmacies"
    glyph: IconHelper.getIcon("local_pharmacy", "Material")
    message: "Pharmacy services are not available yet."
}
