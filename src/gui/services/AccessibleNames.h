#pragma once
// What a screen reader calls a control. Qt names a box after the caption whose buddy it is, or
// else after the frame around it, so that boxes sharing a frame share its title, and a list,
// table or tree without a name of its own is named nothing. A box named here is named after the
// caption the user sees beside it, as a screen reader reads that caption.
class QString;
class QWidget;

namespace Utilities {

// A caption as read out: "&&" stands for "&", a single "&" marks the mnemonic and goes.
QString WithoutMnemonic(const QString& caption);

// A caption as a name: without its mnemonic mark, its line breaks and its trailing colon
// ("Select &Drive:" is "Select Drive").
QString CaptionAsName(const QString& caption);

// The key of a caption's mnemonic as read out ("Alt+r" for "P&rint"), empty when it has none.
QString MnemonicKey(const QString& caption);

// Names Box after Caption, as CaptionAsName reads it.
void NameAfterCaption(QWidget& box, const QString& caption);

}  // namespace Utilities
