/*
 * Supplies the label shown for each UI layer; a value that matches no case falls out of the switch
 * to base::EnumName.
 */
#include "ui/layers/ui_layer.h"

namespace ui {

std::string UILayerInfo::DisplayName(UILayer layer) {
    switch (layer) {
        case UILayer::Background: return "Background 背景";
        case UILayer::Battlefield: return "Battlefield 战斗HUD";
        case UILayer::Window: return "Window 功能界面";
        case UILayer::Popup: return "Popup 弹窗";
        case UILayer::Overlay: return "Overlay 遮罩/遮幕";
        case UILayer::System: return "System 系统层";
    }
    return base::EnumName(layer);
}

}  // namespace ui
