/*
 * Notice pages take the system's interface language when constructed and bind their link control
 * by the id they are given.
 */
#include "notice_page.h"

#include "wide_text.h"

namespace pzui {

NoticePage::NoticePage(UINT templateId, int linkId)
    : SkinDialog(templateId), language_(SystemInterfaceLanguage()), linkId_(linkId) {}

void NoticePage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, linkId_, link_);
}

}  // namespace pzui
