import Velto.Kit
import Velto.Shell

// "/clinics": clinic services are not offered yet.
UnavailableSectionPage {
    objectName: "clinicsScreen"
    title: "Clinics"
    glyph: IconHelper.getIcon("medical_services", "Material")
    message: "Clinic services are not available yet."
}
