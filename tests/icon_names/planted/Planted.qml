import QtQuick
import Velto.Kit

// Each marked line names an icon the tables lack or draws a raw code point; the others
// are sound and must not be reported.
Item {
    id: root

    property bool open
    property string kind
    property int glyph: 57742 // planted
    property int known: IconHelper.getLucideIcon("trash-2").codePoint

    AppIcon { glyph: IconHelper.getLucideIcon("trash-3") } // planted
    AppIcon { glyph: IconHelper.getLucideIcon("search") }
    AppIcon { glyph: IconHelper.getLucideIcon(root.open ? "chevron-up" : "chevron-dwn") } // planted
    AppIcon { glyph: IconHelper.getLucideIcon(root.kind === "error" ? "chevron-up" : "chevron-down") }
    AppIcon { glyph: IconHelper.getIcon("menu", "Material") }
    AppIcon { glyph: IconHelper.getIcon("chevron-up", "Material") } // planted
    AppIcon { glyph: IconHelper.lucide(0xE18E) } // planted
    AppIcon { glyph: IconHelper.material(59322) } // planted
    AppIcon { glyph: IconHelper.lucide(root.glyph) }
    AppIcon { glyph: IconHelper.lucide(0) }
    AppIcon {
        glyph: IconHelper.getLucideIcon( // planted
                   root.open ? "x" : "plsu")
    }
    Text { text: "\ue129" } // planted
    Text { text: String.fromCharCode(0xE129) } // planted
    // IconHelper.getLucideIcon("not-a-name") in a comment is not drawn.
}
