import Velto.Kit
import Velto.Shell

// "/clinics": clinic services are not offered yet.
UnavailableSectionPage {
    objectName: "clinicsScreen"
    title: "Clinics"
    glyph: IconHelper.material(0xF109) // medical_services
    message: "Clinic services are not available yet."
}
