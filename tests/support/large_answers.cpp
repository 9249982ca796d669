#include "large_answers.h"

namespace velto::test {

namespace {

// The body is written as text: built as JSON values it would take seconds in a debug
// build at ten thousand entries per list, longer than the screens it feeds.

// n objects made by `one(i)`, as a JSON array.
template <class One>
QByteArray array(int n, One one)
{
    QByteArray out = "[";
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            out += ',';
        out += one(QByteArray::number(i));
    }
    return out + ']';
}

QByteArray stats(const char *total, int n)
{
    return QByteArray("{\"") + total + "\":" + QByteArray::number(n) + ",\"stats\":" +
           array(n, [](const QByteArray &i) {
               return "{\"id\":\"s" + i + "\",\"title\":\"Counter " + i + "\",\"count\":" + i +
                      ",\"subtitle\":\"Subtitle\",\"colorToken\":\"INFO\",\"iconName\":\"activity\","
                      "\"link\":\"/labs/LAB-001/orders\"}";
           }) +
           '}';
}

QByteArray labDesk(int n, bool admin)
{
    QByteArray out = "{\"quickActions\":" + array(n, [](const QByteArray &i) {
        return "{\"id\":\"qa" + i + "\",\"label\":\"Action " + i +
               "\",\"colorToken\":\"PRIMARY\",\"iconName\":\"clipboard-list\",\"route\":\"/labs/LAB-001/orders\"}";
    });
    out += ",\"orderStats\":" + stats("totalOrders", n) + ",\"testStats\":" + stats("totalTests", n);
    if (admin) {
        out += ",\"salesStats\":{\"revenue\":184250.5,\"pendingSettlements\":12500,\"completedSettlements\":96000}";
        out += ",\"userStats\":{\"totalUsers\":" + QByteArray::number(n) + ",\"active\":" + QByteArray::number(n) +
               ",\"inactive\":0,\"roles\":" + array(n, [](const QByteArray &i) {
                   return "{\"id\":\"r" + i + "\",\"name\":\"Role " + i + "\",\"slug\":\"role-" + i + "\",\"count\":" + i +
                          ",\"colorToken\":\"INFO\",\"iconName\":\"user\",\"link\":\"/labs/LAB-001/users\"}";
               }) +
               '}';
    }
    out += ",\"recentOrders\":" + array(n, [](const QByteArray &i) {
        return "{\"id\":\"ORD-" + i + "\",\"orderNumber\":\"ORD-" + i + "\",\"patientName\":\"Patient " + i +
               "\",\"orderDate\":\"2026-03-05T09:07:00Z\",\"status\":\"CONFIRMED\",\"stage\":\"COMPLETED\","
               "\"amount\":1" + i + ",\"isUrgent\":" + (i.endsWith('7') ? "true" : "false") + '}';
    });
    return out + '}';
}

QByteArray fieldWork(int n, bool technician)
{
    const QByteArray tasks = array(n, [technician](const QByteArray &i) {
        QByteArray t = "{\"id\":\"T-" + i + "\",\"orderId\":\"ORD-" + i + "\",\"patientName\":\"Patient " + i +
                       "\",\"address\":\"12, 100 Feet Road\",\"appointmentDate\":\"2026-03-05\","
                       "\"slot\":\"09:00 - 10:00\",\"stage\":\"SAMPLE_COLLECTED\",\"label\":\"Collected\","
                       "\"colorToken\":\"INFO\",\"iconName\":\"clock\"";
        if (technician)
            t += ",\"taskType\":\"SAMPLE_COLLECTION\",\"metadata\":{\"sampleType\":\"Blood\",\"tests\":[\"CBC\",\"LFT\"]}";
        return t + '}';
    });
    const QByteArray count = QByteArray::number(n);
    const QByteArray stats = "{\"totalToday\":" + count + ",\"completed\":" + count + ",\"pending\":" + count +
                             ",\"cancelled\":" + count + '}';
    const char *names[] = {"todayCollections", "upcomingCollections", "recentCollections"};
    const char *taskNames[] = {"todayTasks", "upcomingTasks", "recentTasks"};
    QByteArray out = "{\"collectionStats\":" + stats;
    for (int l = 0; l < 3; ++l)
        out += ",\"" + QByteArray(technician ? taskNames[l] : names[l]) + "\":" + tasks;
    return out + '}';
}

QByteArray clinical(int n)
{
    const QByteArray count = QByteArray::number(n);
    const QByteArray manyTests = array(n, [](const QByteArray &i) { return "\"Test " + i + '"'; });
    return "{\"pendingTasks\":{\"investigations\":" + count + ",\"reports\":" + count + ",\"reviews\":" + count +
           ",\"consultations\":" + count + "},\"pendingInvestigations\":" + array(n, [](const QByteArray &i) {
               return "{\"id\":\"I-" + i + "\",\"orderId\":\"ORD-" + i + "\",\"patientName\":\"Patient " + i +
                      "\",\"testName\":\"CBC\",\"testCategory\":\"PATHOLOGY\",\"priority\":\"HIGH\","
                      "\"assignedAt\":\"2026-03-05T09:07:00Z\"}";
           }) +
           ",\"pendingReports\":" + array(n, [&manyTests](const QByteArray &i) {
               return "{\"id\":\"R-" + i + "\",\"orderId\":\"ORD-" + i + "\",\"patientName\":\"Patient " + i +
                      "\",\"tests\":" + (i == "0" ? manyTests : QByteArray("[\"CBC\"]")) +
                      ",\"dueDate\":\"2026-03-08T09:07:00Z\"}";
           }) +
           '}';
}

} // namespace

QByteArray largeLabDashboard(int n, const QString &role)
{
    QByteArray data;
    if (role == QLatin1String("LAB_ADMIN") || role == QLatin1String("LAB_ASSISTANT"))
        data = labDesk(n, role == QLatin1String("LAB_ADMIN"));
    else if (role == QLatin1String("PHLEBOTOMIST") || role == QLatin1String("FIELD_TECHNICIAN"))
        data = fieldWork(n, role == QLatin1String("FIELD_TECHNICIAN"));
    else
        data = clinical(n);
    return "{\"labId\":\"LAB-001\",\"labName\":\"Velto Diagnostics \u2013 Indiranagar\",\"userRole\":\"" +
           role.toUtf8() +
           "\",\"labInfo\":{\"phone\":\"+91 80 4000 0001\",\"address\":\"12, 100 Feet Road\",\"status\":\"ACTIVE\"},"
           "\"dashboardData\":" +
           data + '}';
}

QByteArray largeProviderDashboard(int n)
{
    static const char *kinds[] = {"lab", "pharmacy", "clinic"};
    const QByteArray stages = array(n, [](const QByteArray &i) {
        return "{\"label\":\"Stage " + i + "\",\"count\":" + i +
               ",\"colorToken\":\"INFO\",\"route\":\"/labs/LAB-001/orders\"}";
    });
    return "{\"providerName\":\"Vikram Mehta\",\"kpis\":" + array(n, [](const QByteArray &i) {
               return "{\"label\":\"Figure " + i + "\",\"value\":\"\u20B9" + i +
                      "\",\"subLabel\":\"This month\",\"trend\":2.5,\"iconName\":\"activity\",\"colorToken\":\"PRIMARY\"}";
           }) +
           ",\"labPipeline\":" + stages + ",\"pharmacyPipeline\":" + stages + ",\"clinicPipeline\":" + stages +
           ",\"businesses\":" + array(n, [](const QByteArray &i) {
               return "{\"id\":\"B-" + i + "\",\"name\":\"Business " + i + "\",\"kind\":\"" + kinds[i.toInt() % 3] +
                      "\",\"status\":\"ACTIVE\",\"orders\":" + i +
                      ",\"revenue\":\"\u20B91.2L\",\"trend\":-1.5,\"statusColorToken\":\"SUCCESS\"}";
           }) +
           ",\"totalPipelineOrders\":" + QByteArray::number(n) + '}';
}

} // namespace velto::test
