# Corvane32 tag list: the entries of the tag browser, in the order listed.
# A line that starts with "#" is a comment and is not listed.
# A line that starts with ":" is a heading: it is listed but inserts nothing.
# Every other line, an empty one too, is listed as a tag. Each dash before the line's first
# character that is neither a dash nor a blank becomes five blanks, so dashes at its start indent
# it; blanks among them stay as they are ("- -<B>" is indented by eleven blanks), and every dash
# after that first character is part of the tag. OK inserts the tag without its indent and with
# one blank after it.
:Document Structure
-<HTML>
-</HTML>
-<HEAD>
-</HEAD>
-<BODY>
-</BODY>
--<BODY BGCOLOR="#FFFFFF" TEXT="#000000">
--<BODY BACKGROUND="">
--<BODY LINK="#0000FF" VLINK="#800080" ALINK="#FF0000">
-<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2 Final//EN">
-<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML 2.0//EN">

:Head
-<TITLE>
-</TITLE>
-<BASE HREF="">
-<BASE TARGET="">
-<ISINDEX>
-<ISINDEX PROMPT="">
-<LINK REL="" HREF="">
-<META NAME="" CONTENT="">
--<META NAME="KEYWORDS" CONTENT="">
--<META NAME="DESCRIPTION" CONTENT="">
--<META NAME="AUTHOR" CONTENT="">
-<META HTTP-EQUIV="Refresh" CONTENT="">
-<STYLE>
-</STYLE>
-<SCRIPT>
-</SCRIPT>

:Headings and Paragraphs
-<H1>
-</H1>
-<H2>
-</H2>
-<H3>
-</H3>
-<H4>
-</H4>
-<H5>
-</H5>
-<H6>
-</H6>
--<H1 ALIGN=CENTER>
--<H2 ALIGN=CENTER>
-<P>
-</P>
--<P ALIGN=LEFT>
--<P ALIGN=CENTER>
--<P ALIGN=RIGHT>
-<BR>
--<BR CLEAR=ALL>
-<HR>
--<HR SIZE=2 WIDTH="100%">
--<HR NOSHADE>
-<CENTER>
-</CENTER>
-<DIV ALIGN=CENTER>
-</DIV>
-<ADDRESS>
-</ADDRESS>
-<BLOCKQUOTE>
-</BLOCKQUOTE>
-<PRE>
-</PRE>

:Text Styles
-<B>
-</B>
-<I>
-</I>
-<U>
-</U>
-<TT>
-</TT>
-<STRIKE>
-</STRIKE>
-<BIG>
-</BIG>
-<SMALL>
-</SMALL>
-<SUB>
-</SUB>
-<SUP>
-</SUP>
-<EM>
-</EM>
-<STRONG>
-</STRONG>
-<CITE>
-</CITE>
-<CODE>
-</CODE>
-<DFN>
-</DFN>
-<KBD>
-</KBD>
-<SAMP>
-</SAMP>
-<VAR>
-</VAR>
-<FONT SIZE=>
--<FONT SIZE=+1>
--<FONT SIZE=-1>
--<FONT COLOR="#000000">
--<FONT FACE="">
-</FONT>
-<BASEFONT SIZE=3>

:Lists
-<UL>
-</UL>
--<UL TYPE=DISC>
--<UL TYPE=CIRCLE>
--<UL TYPE=SQUARE>
-<OL>
-</OL>
--<OL TYPE=1>
--<OL TYPE=A>
--<OL TYPE=a>
--<OL TYPE=I>
--<OL TYPE=i>
--<OL START=1>
-<LI>
--<LI TYPE=DISC>
--<LI VALUE=1>
-<DL>
-</DL>
--<DT>
--<DD>
-<DIR>
-</DIR>
-<MENU>
-</MENU>

:Links and Images
-<A HREF="">
-<A HREF="mailto:">
-<A HREF="#">
-<A NAME="">
-</A>
-<IMG SRC="">
--<IMG SRC="" ALT="">
--<IMG SRC="" WIDTH= HEIGHT=>
--<IMG SRC="" ALIGN=LEFT>
--<IMG SRC="" ALIGN=RIGHT>
--<IMG SRC="" BORDER=0>
--<IMG SRC="" USEMAP="#">
--<IMG SRC="" ISMAP>
-<MAP NAME="">
-</MAP>
--<AREA SHAPE=RECT COORDS="" HREF="">
--<AREA SHAPE=CIRCLE COORDS="" HREF="">
--<AREA SHAPE=POLY COORDS="" HREF="">
--<AREA SHAPE=DEFAULT NOHREF>
-<APPLET CODE="" WIDTH= HEIGHT=>
-</APPLET>
--<PARAM NAME="" VALUE="">

:Tables
-<TABLE>
-</TABLE>
--<TABLE BORDER=1>
--<TABLE WIDTH="100%">
--<TABLE CELLPADDING=2 CELLSPACING=2>
-<CAPTION>
-</CAPTION>
-<TR>
-</TR>
--<TR ALIGN=CENTER>
--<TR VALIGN=TOP>
-<TH>
-</TH>
-<TD>
-</TD>
--<TD ALIGN=RIGHT>
--<TD VALIGN=TOP>
--<TD COLSPAN=2>
--<TD ROWSPAN=2>
--<TD NOWRAP>

:Forms
-<FORM ACTION="" METHOD=POST>
-<FORM ACTION="" METHOD=GET>
-</FORM>
-<INPUT TYPE=TEXT NAME="" SIZE=20>
--<INPUT TYPE=PASSWORD NAME="">
--<INPUT TYPE=CHECKBOX NAME="" VALUE="">
--<INPUT TYPE=RADIO NAME="" VALUE="">
--<INPUT TYPE=HIDDEN NAME="" VALUE="">
--<INPUT TYPE=FILE NAME="">
--<INPUT TYPE=IMAGE SRC="" NAME="">
--<INPUT TYPE=SUBMIT VALUE="Send">
--<INPUT TYPE=RESET VALUE="Clear">
-<SELECT NAME="">
-</SELECT>
--<SELECT NAME="" MULTIPLE SIZE=4>
--<OPTION>
--<OPTION SELECTED>
-<TEXTAREA NAME="" ROWS=4 COLS=40>
-</TEXTAREA>

:Comments
-<!-- -->
-<!-- Copyright (c) -->
