# The agent card of the order page and the phlebotomist and technician selectors.
target_sources(orders PRIVATE
    agents/order_agent_card_controller.h agents/order_agent_card_controller.cpp
    agents/agent_selector_controller.h agents/agent_selector_controller.cpp
)
target_include_directories(orders PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(orders
    QML_FILES
        agents/qml/AgentSelector.qml
        agents/qml/OrderAgentCard.qml
        agents/qml/OrderCardBadge.qml
        agents/qml/OrderCardChipRow.qml
        agents/qml/PhlebotomistSelector.qml
        agents/qml/TechnicianSelector.qml
)
