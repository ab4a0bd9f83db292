Blink,<BLINK>,Makes text blink
End blink,</BLINK>,Ends blinking text
Marquee,<MARQUEE>,Text that scrolls across the page
End marquee,</MARQUEE>,Ends a marquee
Marquee behaviour,<MARQUEE BEHAVIOR=ALTERNATE>,"Scrolls to and fro, not round"
Background sound,<BGSOUND SRC= LOOP=1>,Plays a sound while the page is open
Embed,<EMBED SRC= WIDTH= HEIGHT=>,A plug-in's content
No embed,<NOEMBED>,Shown where plug-ins are not
End no embed,</NOEMBED>,Ends the text for no plug-ins
Frameset,"<FRAMESET COLS=50%,50%>","Two columns of frames, side by side"
Frameset rows,"<FRAMESET ROWS=20%,80%>","Two rows of frames, one above the other"
End frameset,</FRAMESET>,Ends a frameset
Frame,<FRAME SRC= NAME=>,One frame of a frameset
Frame without border,<FRAME SRC= FRAMEBORDER=0 SCROLLING=NO>,A frame with no border or scroll bar
No frames,<NOFRAMES>,Shown where frames are not
End no frames,</NOFRAMES>,Ends the text for no frames
Inline frame,<IFRAME SRC= WIDTH= HEIGHT=>,A frame inside the text
End inline frame,</IFRAME>,Ends an inline frame
No break,<NOBR>,Keeps text on one line
End no break,</NOBR>,Ends a line kept whole
Word break,<WBR>,Where a line kept whole may break
Spacer,<SPACER TYPE=HORIZONTAL SIZE=>,Blank space of a given size
Columns,<MULTICOL COLS=2>,Text in columns
End columns,</MULTICOL>,Ends text in columns
Layer,<LAYER NAME= LEFT= TOP=>,A layer placed on the page
End layer,</LAYER>,Ends a layer
Span,<SPAN CLASS=>,Text with a style of its own
End span,</SPAN>,Ends a span
Object,<OBJECT CLASSID= WIDTH= HEIGHT=>,"An embedded object, such as a control"
End object,</OBJECT>,Ends an object
No script,<NOSCRIPT>,Shown where scripts are not run
End no script,</NOSCRIPT>,Ends the text for no scripts
Listing,<LISTING>,Preformatted program listing
End listing,</LISTING>,Ends a listing
Example,<XMP>,Example text shown as typed
End example,</XMP>,Ends an example
Key generator,<KEYGEN NAME=>,A key pair made in a form
Table colour,<TABLE BGCOLOR=#FFFFFF BORDERCOLOR=#000000>,A table with colours of its own
Cell background,<TD BACKGROUND=>,A cell with a background picture
Body margins,<BODY LEFTMARGIN=0 TOPMARGIN=0>,A page without margins
