<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Seven&quot;), %2 its suit (&quot;Hearts&quot;).</extracomment>
        <translation>%2-%1</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Thinking...</source>
        <translation>Denke nach...</translation>
    </message>
    <message>
        <source>No card to lay: pay the pot.</source>
        <translation>Keine Karte passt: in den Pott einzahlen.</translation>
    </message>
    <message>
        <source>%1: your only card.</source>
        <translation>%1: Ihre einzige Karte.</translation>
    </message>
    <message>
        <source>%1: wins %2%</source>
        <translation>%1: %2&#xa0;% Gewinnchance</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation>%1: %2&#xa0;%</translation>
    </message>
</context>
<context>
    <name>DatabaseAccess</name>
    <message>
        <source>Fatal Error</source>
        <translation>Schwerwiegender Fehler</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens</source>
        <translation>Die aktuelle Datenbank wurde nicht gefunden...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Sevens wird beendet</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or the default database...<byte value="xd"/>
%2</source>
        <translation>Die aktuelle Datenbank wurde nicht gefunden...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
auch nicht die Standarddatenbank...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Sevens cannot operate unless it has<byte value="xd"/>
access to the database file MoxBil.mdb!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>Ohne Zugriff auf die Datenbankdatei<byte value="xd"/>
MoxBil.mdb kann Sevens nicht arbeiten!<byte value="xd"/>
<byte value="xd"/>
Sevens wird beendet.</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to the default database...<byte value="xd"/>
%2</source>
        <translation>Die aktuelle Datenbank wurde nicht gefunden...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Es wird die Standarddatenbank verwendet...<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>MOX BIL! Sevens</source>
        <extracomment>The game&apos;s name in the desktop&apos;s menus. Keep &quot;MOX BIL!&quot;; use your language&apos;s own name for the game of Sevens if it has one.</extracomment>
        <translation>MOX BIL! Kartendomino</translation>
    </message>
    <message>
        <source>Card Game</source>
        <extracomment>What kind of program this is, in the desktop&apos;s menus.</extracomment>
        <translation>Kartenspiel</translation>
    </message>
    <message>
        <source>Play the card game of Sevens against three computer opponents</source>
        <translation>Kartendomino gegen drei Computergegner spielen</translation>
    </message>
    <message>
        <source>cards;sevens;fan tan;domino;</source>
        <extracomment>Words a player may search the desktop&apos;s menus with, each ended by a semicolon.</extracomment>
        <translation>Karten;Kartenspiel;Kartendomino;Domino;Sieben;Sevens;Fan Tan;</translation>
    </message>
    <message>
        <source>The card game of Sevens against three computer opponents</source>
        <translation>Kartendomino gegen drei Computergegner</translation>
    </message>
    <message>
        <source>The traditional card game of Sevens: you against three computer opponents at one table. The holder of the Seven of Hearts opens each hand; after that a player lays a Seven, or a card one rank below or above the run of its suit already on the table. A player who cannot lay a card pays into the pot, and the first to empty the hand takes it.</source>
        <translation>Das traditionelle Kartendomino: Sie gegen drei Computergegner an einem Tisch. Wer die Herz-Sieben hat, eröffnet jede Runde; danach legt man eine Sieben oder setzt die bereits ausliegende Reihe einer Farbe um eine Karte nach unten oder oben fort. Wer keine Karte legen kann, zahlt in den Pott ein, und wer als Erster alle Karten los ist, gewinnt ihn.</translation>
    </message>
    <message>
        <source>Money and a pot: everyone starts with $200 and antes each hand</source>
        <translation>Geld und Pott: Alle beginnen mit $200 und zahlen zu jeder Runde einen Einsatz</translation>
    </message>
    <message>
        <source>Four hands a game, or fewer when someone&apos;s money is gone</source>
        <translation>Vier Runden pro Spiel – oder weniger, wenn jemandem das Geld ausgeht</translation>
    </message>
    <message>
        <source>Opponents at four levels of play, from Easy to Expert</source>
        <translation>Gegner in vier Spielstärken, von Leicht bis Experte</translation>
    </message>
    <message>
        <source>Sound, and animated plays at the speed you choose</source>
        <translation>Ton und animierte Spielzüge im Tempo Ihrer Wahl</translation>
    </message>
    <message>
        <source>Users with their own statistics, and a top-ten list</source>
        <translation>Benutzer mit eigener Statistik und eine Bestenliste</translation>
    </message>
    <message>
        <source>The table in the middle of a hand</source>
        <extracomment>The caption of the software centre&apos;s picture of the game.</extracomment>
        <translation>Der Spieltisch mitten in einer Runde</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A failed copy of the game&apos;s desktop shortcut: %1 is the error&apos;s number, %2 the system&apos;s description of it.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>FAbout</name>
    <message>
        <source>About %1...</source>
        <extracomment>The title of the About window; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>Über %1...</translation>
    </message>
    <message>
        <source>was written by</source>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;.</extracomment>
        <translation>geschrieben von</translation>
    </message>
    <message>
        <source>for</source>
        <comment>written for the maker</comment>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;: the author wrote the game for the maker.</extracomment>
        <translation>für</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>FAnimate</name>
    <message>
        <source>&amp;Reset</source>
        <extracomment>The button that moves the speed bar back to the normal speed.</extracomment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <extracomment>The title of the window in which the player sets how fast the opponents&apos; cards travel to the table.</extracomment>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>Use the scollbar below to adjust the speed your opponents cards are played.</source>
        <extracomment>Above the bar that sets the speed: &quot;scollbar&quot; is the scroll bar.</extracomment>
        <translation>Stellen Sie mit dem Schieberegler unten ein, wie schnell Ihre Gegner ihre Karten spielen.</translation>
    </message>
    <message>
        <source>Slowest</source>
        <extracomment>Under the left end of the speed bar: the slowest the opponents&apos; cards travel.</extracomment>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>speed</comment>
        <extracomment>Under the middle of the speed bar: the speed the game starts with.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fastest</source>
        <extracomment>Under the right end of the speed bar: the fastest the opponents&apos; cards travel.</extracomment>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Slowest at %1, fastest at %2</source>
        <extracomment>What a screen reader says of the speed bar: the value at its slowest (%1) and fastest (%2) end.</extracomment>
        <translation>Am langsamsten bei %1, am schnellsten bei %2</translation>
    </message>
</context>
<context>
    <name>FContact</name>
    <message>
        <source>Contacting %1</source>
        <extracomment>The title of the window with the maker&apos;s addresses; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Kontakt zu %1</translation>
    </message>
    <message>
        <source>You can always contact us.  We welcome your </source>
        <extracomment>The first of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot; Above the maker&apos;s postal, web and e-mail addresses.</extracomment>
        <translation>Sie können uns jederzeit erreichen.  Wir freuen uns über </translation>
    </message>
    <message>
        <source>your comments and suggestions.</source>
        <extracomment>The second of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot;</extracomment>
        <translation>Ihre Kommentare und Anregungen.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>FCopyIcon</name>
    <message>
        <source>Don&apos;t ask in the future</source>
        <extracomment>Ticked, the question whether to put the game&apos;s icon on the desktop is not asked again.</extracomment>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Add BIL! Seven&apos;s Icon to Desktop</source>
        <extracomment>The title of the window that offers to put the game&apos;s icon (a shortcut that starts the game) on the desktop. &quot;BIL! Seven&apos;s&quot; is the program&apos;s name, shortened: keep it as it is.</extracomment>
        <translation>Symbol von BIL! Seven&apos;s auf den Desktop legen</translation>
    </message>
    <message>
        <source>We were wondering?</source>
        <extracomment>The heading of the offer to put the game&apos;s icon on the desktop.</extracomment>
        <translation>Eine kurze Frage...</translation>
    </message>
    <message>
        <source>We couldn&apos;t find an icon for MOX</source>
        <extracomment>Two lines that read as one sentence: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>Wir konnten kein Symbol für MOX</translation>
    </message>
    <message>
        <source>BIL! Sevens on your desktop.</source>
        <extracomment>The second of two lines: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>BIL! Sevens auf Ihrem Desktop finden.</translation>
    </message>
    <message>
        <source>Would you like to add one now?</source>
        <extracomment>Answered by the buttons Yes and No: one means an icon on the desktop that starts the game.</extracomment>
        <translation>Möchten Sie jetzt eines anlegen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>FDistribute</name>
    <message>
        <source>Share %1</source>
        <extracomment>The heading of the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 teilen</translation>
    </message>
    <message>
        <source>You are welcome to give copies of this edition of %1 to your friends, to put it on a web site or a bulletin board, or to include it in a shareware collection, as long as:

• every file goes along, unchanged;
• nothing is charged for the game itself;
• %2 is named as its maker.

For a disk or CD collection sold for more than the cost of the media, please ask us first.</source>
        <extracomment>The terms for passing the game on, written under &quot;Share MOX BIL! Sevens&quot;. %1 is the program&apos;s name, MOX BIL! Sevens; %2 the maker&apos;s name, Fennick Software. Keep the line breaks and the bullets (•).</extracomment>
        <translation>Sie dürfen Kopien dieser Ausgabe von %1 gerne an Freunde weitergeben, auf eine Website oder in ein Forum stellen oder in eine Shareware-Sammlung aufnehmen, sofern:

• alle Dateien unverändert mitgegeben werden;
• für das Spiel selbst nichts berechnet wird;
• %2 als Hersteller genannt wird.

Für eine Disketten- oder CD-Sammlung, die für mehr als die Kosten der Datenträger verkauft wird, fragen Sie uns bitte vorher.</translation>
    </message>
    <message>
        <source>Distributing %1</source>
        <extracomment>The title of the window with the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 weitergeben</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>FGameOver</name>
    <message>
        <source>%1 - Game Over</source>
        <extracomment>The title of the window at the end of a game; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - Spiel vorbei</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money: the first place.</extracomment>
        <translation>Gewinner:</translation>
    </message>
    <message>
        <source>2nd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>2. Platz:</translation>
    </message>
    <message>
        <source>3rd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>3. Platz:</translation>
    </message>
    <message>
        <source>4th Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>4. Platz:</translation>
    </message>
    <message>
        <source>You had help this game, so it stays out of the top ten.</source>
        <extracomment>Shown at the end of a game in which the player asked for suggestions: its score does not enter the top ten list.</extracomment>
        <translation>Sie hatten in diesem Spiel Hilfe, daher kommt es nicht in die Bestenliste.</translation>
    </message>
    <message>
        <source>Play another game?</source>
        <extracomment>Answered by the buttons Yes, No and New User...</extracomment>
        <translation>Noch ein Spiel?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;New User...</source>
        <extracomment>The third answer to &quot;Play another game?&quot;: another game, played by another user.</extracomment>
        <translation>Neuer &amp;Benutzer...</translation>
    </message>
</context>
<context>
    <name>FHandOver</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Hand Over - Current Standings</source>
        <extracomment>The title of the window shown after each hand: who won it and everybody&apos;s money so far.</extracomment>
        <translation>Runde beendet - aktueller Stand</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>Followed by the name of the player who won the hand just played.</extracomment>
        <translation>Gewinner:</translation>
    </message>
    <message>
        <source>Total Pot:</source>
        <extracomment>Followed by the money the hand&apos;s winner takes. The pot is the money in the middle of the table.</extracomment>
        <translation>Pott gesamt:</translation>
    </message>
</context>
<context>
    <name>FHighScore</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>The title of the window that greets a score good enough for the maker&apos;s international list.</extracomment>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>Well Done!!!</source>
        <translation>Gut gemacht!!!</translation>
    </message>
    <message>
        <source>You have an excellent score!</source>
        <translation>Sie haben ein hervorragendes Ergebnis!</translation>
    </message>
    <message>
        <source>You should email it to us and</source>
        <extracomment>Three lines that read as one sentence: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>Schicken Sie es uns per E-Mail,</translation>
    </message>
    <message>
        <source>you may be on our next month&apos;s</source>
        <extracomment>The second of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>vielleicht stehen Sie nächsten Monat</translation>
    </message>
    <message>
        <source>International TopTen List.</source>
        <extracomment>The last of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>auf unserer internationalen Bestenliste.</translation>
    </message>
    <message>
        <source>See &quot;File | Send Score&quot; for info.</source>
        <extracomment>&quot;File | Send Score&quot; is the menu entry Send Score... of the main window&apos;s File menu: use the same words as those menus.</extracomment>
        <translation>Mehr dazu unter „Datei | Ergebnis senden“.</translation>
    </message>
</context>
<context>
    <name>FHostTable</name>
    <message>
        <source>Host a Table</source>
        <translation>Tisch eröffnen</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Table code:</source>
        <translation>Tischcode:</translation>
    </message>
    <message>
        <source>Left seat:</source>
        <translation>Platz links:</translation>
    </message>
    <message>
        <source>Top seat:</source>
        <translation>Platz oben:</translation>
    </message>
    <message>
        <source>Right seat:</source>
        <translation>Platz rechts:</translation>
    </message>
    <message>
        <source>Guests join with File, Join a Table. Seats nobody takes are played by the computer.</source>
        <translation>Gäste treten über „Datei | Tisch beitreten“ bei. Plätze, die niemand einnimmt, spielt der Computer.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>A seat of the hosted table that no guest has taken.</extracomment>
        <translation>der Computer</translation>
    </message>
</context>
<context>
    <name>FJoinTable</name>
    <message>
        <source>Join a Table</source>
        <translation>Tisch beitreten</translation>
    </message>
    <message>
        <source>as the host&apos;s window shows it</source>
        <extracomment>Shown in the empty address box: what the host&apos;s window shows goes here.</extracomment>
        <translation>wie im Fenster des Gastgebers angezeigt</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Table &amp;code:</source>
        <translation>Tisch&amp;code:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Enter the address of the host&apos;s computer.</source>
        <translation>Geben Sie die Adresse des Computers ein, an dem der Gastgeber spielt.</translation>
    </message>
    <message>
        <source>The table code is six digits.</source>
        <translation>Der Tischcode hat sechs Ziffern.</translation>
    </message>
</context>
<context>
    <name>FMessage</name>
    <message>
        <source>%1!</source>
        <comment>a card&apos;s name in a rule hint</comment>
        <extracomment>The second line of a rule hint: %1 is a card&apos;s name (&quot;Seven of Hearts&quot;), under &quot;You MUST play the&quot; or &quot;You can play the&quot;.</extracomment>
        <translation>%1!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>You cannot play this card! </source>
        <extracomment>A rule hint shown when the card clicked may not be played; the same words as &quot;You cannot play this card!&quot;, with the layout&apos;s trailing space.</extracomment>
        <translation>Diese Karte können Sie nicht spielen! </translation>
    </message>
    <message>
        <source>You do not have any cards</source>
        <extracomment>A rule hint over two lines: &quot;You do not have any cards / to play, so pay the pot!&quot;</extracomment>
        <translation>Sie können keine Karte spielen,</translation>
    </message>
    <message>
        <source>to play, so pay the pot!</source>
        <extracomment>The second line of &quot;You do not have any cards / to play, so pay the pot!&quot;. The pot is the money in the middle of the table: a player who cannot lay a card pays into it.</extracomment>
        <translation>zahlen Sie also in den Pott ein!</translation>
    </message>
    <message>
        <source>You cannot play this card!</source>
        <extracomment>A rule hint shown when the card clicked may not be played.</extracomment>
        <translation>Diese Karte können Sie nicht spielen!</translation>
    </message>
    <message>
        <source>You MUST play the</source>
        <extracomment>A rule hint over two lines: &quot;You MUST play the / Seven of Hearts!&quot;; the second line is the card&apos;s name.</extracomment>
        <translation>Sie MÜSSEN spielen:</translation>
    </message>
    <message>
        <source>You can play the</source>
        <extracomment>A rule hint over two lines: &quot;You can play the / Eight of Hearts!&quot;; the second line is the one card the player can play.</extracomment>
        <translation>Sie können spielen:</translation>
    </message>
    <message>
        <source>You have several</source>
        <extracomment>A rule hint over two lines: &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>Sie haben mehrere</translation>
    </message>
    <message>
        <source>cards you can play!</source>
        <extracomment>The second line of &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>spielbare Karten!</translation>
    </message>
</context>
<context>
    <name>FSendScore</name>
    <message>
        <source>%1 copied to %2.<byte value="xd"/>
<byte value="xd"/>
Send as attachment to your email.</source>
        <extracomment>The copy of the game&apos;s database for e-mailing is made. %1 is the file&apos;s name, MoxBil.mdb; %2 the folder it was copied to.</extracomment>
        <translation>%1 wurde nach %2 kopiert.<byte value="xd"/>
<byte value="xd"/>
Verschicken Sie die Datei als E-Mail-Anhang.</translation>
    </message>
    <message>
        <source>File Successfully Copied</source>
        <translation>Datei erfolgreich kopiert</translation>
    </message>
    <message>
        <source>Unable to copy database file...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
To destination directory...<byte value="xd"/>
%2</source>
        <extracomment>The copy of the game&apos;s database for e-mailing failed. %1 is the database file&apos;s path; %2 the folder it was to be copied to.</extracomment>
        <translation>Datenbankdatei konnte nicht kopiert werden...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
in das Zielverzeichnis...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Copy Database File</source>
        <translation>Datenbankdatei kopieren</translation>
    </message>
    <message>
        <source>Submitting a Top Score...</source>
        <extracomment>The title of the window that says how to send a top score to the maker.</extracomment>
        <translation>Ein Spitzenergebnis einsenden...</translation>
    </message>
    <message>
        <source>Email your score to %1.</source>
        <extracomment>%1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Mailen Sie Ihr Ergebnis an %1.</translation>
    </message>
    <message>
        <source>If you are in the Top Ten scores received</source>
        <extracomment>Three lines that read as one sentence: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>Gehört Ihr Ergebnis zu den zehn besten,</translation>
    </message>
    <message>
        <source>for that month, you will be listed in our</source>
        <extracomment>The second of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>die uns in diesem Monat erreichen, stehen Sie</translation>
    </message>
    <message>
        <source>International Top Ten List.</source>
        <extracomment>The last of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>auf unserer internationalen Bestenliste.</translation>
    </message>
    <message>
        <source>Send your email to:</source>
        <extracomment>Followed by the maker&apos;s e-mail address for scores.</extracomment>
        <translation>Senden Sie Ihre E-Mail an:</translation>
    </message>
    <message>
        <source>and include the following:</source>
        <extracomment>Under the e-mail address: what the e-mail is to say, a numbered list.</extracomment>
        <translation>und geben Sie Folgendes an:</translation>
    </message>
    <message>
        <source>1) Your name</source>
        <extracomment>An item of what the e-mail is to say: the player&apos;s real name.</extracomment>
        <translation>1) Ihr Name</translation>
    </message>
    <message>
        <source>2) City / State / Country</source>
        <extracomment>An item of what the e-mail is to say: where the player lives.</extracomment>
        <translation>2) Ort / Bundesland / Land</translation>
    </message>
    <message>
        <source>3) Your player name (eg. Batman)</source>
        <extracomment>An item of what the e-mail is to say: the name the player plays under in the game. Batman is only an example of such a name.</extracomment>
        <translation>3) Ihr Spielername (z. B. Batman)</translation>
    </message>
    <message>
        <source>4) Your score</source>
        <extracomment>An item of what the e-mail is to say.</extracomment>
        <translation>4) Ihr Ergebnis</translation>
    </message>
    <message>
        <source>please attach the file &quot;%1&quot; to verify score.</source>
        <extracomment>%1 is the game&apos;s database file, MoxBil.mdb, which the e-mail is to carry.</extracomment>
        <translation>Bitte hängen Sie zur Prüfung des Ergebnisses die Datei „%1“ an.</translation>
    </message>
    <message>
        <source>Copy %1 to... </source>
        <extracomment>The start of a button&apos;s text: the folder the file is copied to follows it. %1 is the game&apos;s database file, MoxBil.mdb.</extracomment>
        <translation>%1 kopieren nach... </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>FSevens</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Suggest a &amp;Card</source>
        <translation>&amp;Karte vorschlagen</translation>
    </message>
    <message>
        <source>&amp;Play My Hand</source>
        <translation>&amp;Automatisch spielen</translation>
    </message>
    <message>
        <source>&amp;Exit Sevens</source>
        <translation>Sevens &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Send Score...</source>
        <translation>Ergebnis &amp;senden...</translation>
    </message>
    <message>
        <source>&amp;Top Ten List...</source>
        <translation>Bes&amp;tenliste...</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Benutzer</translation>
    </message>
    <message>
        <source>&amp;Edit Users...</source>
        <translation>Benutzer &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Change User...</source>
        <translation>Benutzer &amp;wechseln...</translation>
    </message>
    <message>
        <source>&amp;Your Statistics...</source>
        <translation>&amp;Ihre Statistik...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Turn Sound &amp;On</source>
        <translation>&amp;Ton einschalten</translation>
    </message>
    <message>
        <source>Turn Sound &amp;Off</source>
        <translation>&amp;Ton ausschalten</translation>
    </message>
    <message>
        <source>Turn &amp;Animals On</source>
        <translation>T&amp;iere einschalten</translation>
    </message>
    <message>
        <source>Turn A&amp;nimals Off</source>
        <translation>T&amp;iere ausschalten</translation>
    </message>
    <message>
        <source>&amp;Animation Speed...</source>
        <translation>&amp;Animationstempo...</translation>
    </message>
    <message>
        <source>Four-&amp;Colour Deck</source>
        <translation>&amp;Vierfarbiges Blatt</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The Options submenu that lists the languages the game can speak.</extracomment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language menu: the language the desktop is set to.</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>&amp;Spielanleitung...</translation>
    </message>
    <message>
        <source>How to &amp;Contact Us...</source>
        <translation>&amp;Kontakt...</translation>
    </message>
    <message>
        <source>&amp;About Sevens...</source>
        <translation>Ü&amp;ber Sevens...</translation>
    </message>
    <message>
        <source>&amp;Distributing Sevens...</source>
        <translation>Sevens &amp;weitergeben...</translation>
    </message>
    <message>
        <source>Error Loading Program</source>
        <translation>Fehler beim Laden des Programms</translation>
    </message>
    <message>
        <source>Skill Level: %1</source>
        <translation>Spielstärke: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Stats...</source>
        <extracomment>The Users menu&apos;s entry that shows the statistics of the user %1 (the name in capitals).</extracomment>
        <translation>Statistik von %1...</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit Sevens?</source>
        <translation>Möchten Sie Sevens wirklich beenden?</translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1</source>
        <translation>Das laufende Spiel konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The game you left could not be read (%1) and was discarded.</source>
        <translation>Das unterbrochene Spiel konnte nicht gelesen werden (%1) und wurde verworfen.</translation>
    </message>
    <message>
        <source>Continue the game you left?</source>
        <translation>Das unterbrochene Spiel fortsetzen?</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>Tisch &amp;eröffnen...</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>Tisch be&amp;itreten...</translation>
    </message>
</context>
<context>
    <name>FTopTen</name>
    <message>
        <source>%1 - Top Ten List</source>
        <extracomment>The title of the list of the ten best scores; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - Bestenliste</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>empty the top ten list</comment>
        <extracomment>The button that empties the top ten list, after asking.</extracomment>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Are you sure that you want<byte value="xd"/>
to clear the top ten list?</source>
        <extracomment>The question the button Clear asks before it empties the list; the line break keeps the box narrow.</extracomment>
        <translation>Möchten Sie die Bestenliste<byte value="xd"/>
wirklich leeren?</translation>
    </message>
    <message>
        <source>Top Ten List</source>
        <extracomment>The title of the box that asks whether to clear the list of the ten best scores.</extracomment>
        <translation>Bestenliste</translation>
    </message>
</context>
<context>
    <name>FUserEdit</name>
    <message>
        <source>Delete User</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Add, Edit or Delete Users...</source>
        <translation>Benutzer hinzufügen, bearbeiten oder löschen...</translation>
    </message>
    <message>
        <source>Select User:</source>
        <translation>Benutzer auswählen:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>1. Gegner:</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>2. Gegner:</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>3. Gegner:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Select User</source>
        <translation>Benutzer auswählen</translation>
    </message>
    <message>
        <source>User record saved!</source>
        <translation>Benutzerdaten gespeichert!</translation>
    </message>
    <message>
        <source>Saving User Information</source>
        <translation>Benutzerdaten speichern</translation>
    </message>
    <message>
        <source>The user record could not be saved!</source>
        <translation>Die Benutzerdaten konnten nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Update Database</source>
        <translation>Datenbank aktualisieren</translation>
    </message>
    <message>
        <source>You cannot delete yourself<byte value="xd"/>
since you are the current user!</source>
        <translation>Sie können sich nicht selbst löschen,<byte value="xd"/>
da Sie der aktuelle Benutzer sind!</translation>
    </message>
    <message>
        <source>Do you wish to delete<byte value="xd"/>
%1 as a user?</source>
        <extracomment>%1 is the user&apos;s name.</extracomment>
        <translation>Möchten Sie den Benutzer<byte value="xd"/>
%1 löschen?</translation>
    </message>
</context>
<context>
    <name>FUserName</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Your first name:</source>
        <translation>Ihr Vorname:</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>1. Gegner:</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>2. Gegner:</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>3. Gegner:</translation>
    </message>
    <message>
        <source>Skill Level:</source>
        <extracomment>The level the opponents play: Easy, Medium, Hard or Expert.</extracomment>
        <translation>Spielstärke:</translation>
    </message>
</context>
<context>
    <name>FUserStats</name>
    <message>
        <source>%1&apos;s Statistics...</source>
        <extracomment>The window&apos;s caption: %1 is the user&apos;s name.</extracomment>
        <translation>Statistik von %1...</translation>
    </message>
    <message>
        <source>Your statistics as of today are...</source>
        <translation>Ihre bisherige Statistik...</translation>
    </message>
    <message>
        <source>Total Winnings...</source>
        <translation>Gesamtgewinn...</translation>
    </message>
    <message>
        <source>Total Games Played...</source>
        <translation>Spiele insgesamt...</translation>
    </message>
    <message>
        <source>Average Winnings per Game...</source>
        <translation>Durchschnittsgewinn pro Spiel...</translation>
    </message>
    <message>
        <source>At any time you can reset your Total Winnings and  </source>
        <extracomment>The first of two lines that make one sentence; the next begins &quot;&amp; Total Games Played&quot;.</extracomment>
        <translation>Sie können jederzeit Ihren Gesamtgewinn  </translation>
    </message>
    <message>
        <source>&amp; Total Games Played to ZERO and start over.</source>
        <extracomment>The second line of the sentence; its &quot;&amp;&quot; reads as &quot;and&quot; (it is no access key).</extracomment>
        <translation>&amp; Spiele insgesamt auf NULL setzen und neu beginnen.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Starts the user&apos;s totals again from zero.</extracomment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Are you sure that you wish to reset your totals?</source>
        <translation>Möchten Sie Ihre Gesamtwerte wirklich zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>FWantMore</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Want More?...</source>
        <extracomment>The title of the window that offers the full edition of the game.</extracomment>
        <translation>Lust auf mehr?...</translation>
    </message>
    <message>
        <source>Want More?</source>
        <extracomment>The heading of the offer of the full edition.</extracomment>
        <translation>Lust auf mehr?</translation>
    </message>
    <message>
        <source>Get the full edition, &quot;%1&quot;, from %2!</source>
        <extracomment>%1 is the full edition&apos;s name, Vantrel; %2 the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Holen Sie sich die Vollversion „%1“ von %2!</translation>
    </message>
    <message>
        <source>It gives you everything in this game, and:</source>
        <extracomment>Followed by a numbered list of what the full edition adds.</extracomment>
        <translation>Sie bietet alles aus diesem Spiel und dazu:</translation>
    </message>
    <message>
        <source>2) Four levels of play (different backgrnds)</source>
        <extracomment>An item of the list of what the full edition adds; &quot;backgrnds&quot; is &quot;backgrounds&quot;, shortened to fit the line: each level has a background of its own.</extracomment>
        <translation>2) Vier Spielstärken (versch. Hintergründe)</translation>
    </message>
    <message>
        <source>3) The ability to share the Player&apos;s List and</source>
        <extracomment>An item of the list of what the full edition adds, over two lines: &quot;3) The ability to share the Player&apos;s List and / Top Ten List on a network server.&quot;</extracomment>
        <translation>3) Spielerliste und Bestenliste gemeinsam</translation>
    </message>
    <message>
        <source>     Top Ten List on a network server.</source>
        <extracomment>The second line of item 3, indented to stand under its first line&apos;s text.</extracomment>
        <translation>     auf einem Netzwerkserver nutzen.</translation>
    </message>
    <message>
        <source>Visit the web page</source>
        <extracomment>What a screen reader calls the globe button that opens the maker&apos;s web page.</extracomment>
        <translation>Webseite besuchen</translation>
    </message>
</context>
<context>
    <name>GuestTable</name>
    <message>
        <source>The table plays by version %1 of the table&apos;s messages, and this program by version %2.</source>
        <translation>Der Tisch verwendet Version %1 des Nachrichtenformats, dieses Programm Version %2.</translation>
    </message>
    <message>
        <source>That is not the table&apos;s code.</source>
        <translation>Das ist nicht der Code dieses Tisches.</translation>
    </message>
    <message>
        <source>Too many wrong codes: try again in %1 seconds.</source>
        <translation>Zu viele falsche Codes: Versuchen Sie es in %1 Sekunden erneut.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>Der Tisch ist voll besetzt.</translation>
    </message>
    <message>
        <source>The host ended the connection: too many messages.</source>
        <translation>Der Gastgeber hat die Verbindung beendet: zu viele Nachrichten.</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>Der Gastgeber hat den Tisch geschlossen.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>How to Play:</source>
        <translation>Spielanleitung:</translation>
    </message>
    <message>
        <source>Sevens is a fun, challenging and yet easy to learn game!!!</source>
        <translation>Kartendomino: spannend, knifflig und doch leicht zu lernen!!!</translation>
    </message>
    <message>
        <source>The Rules:</source>
        <translation>Die Regeln:</translation>
    </message>
    <message>
        <source>The player with the &quot;Seven of Hearts&quot; starts the hand.  When it is your turn you can play any card which is adjacent (above or below) a card that is already played (or) you can play a &quot;Seven&quot; to open up another suit.  If you cannot play then you have to &quot;Pay the Pot&quot;.  The first player to play all of their cards wins the pot.  There are four hands within a game.</source>
        <translation>Wer die „Herz-Sieben“ hat, beginnt die Runde.  Sind Sie am Zug, können Sie jede Karte spielen, die an eine bereits gespielte Karte anschließt (darüber oder darunter), oder Sie spielen eine „Sieben“ und eröffnen damit eine neue Farbe.  Können Sie nicht spielen, müssen Sie in den Pott „einzahlen“.  Wer zuerst alle Karten gespielt hat, gewinnt den Pott.  Ein Spiel hat vier Runden.</translation>
    </message>
    <message>
        <source>The Pot:</source>
        <translation>Der Pott:</translation>
    </message>
    <message>
        <source>Each player starts with $200 and then &quot;Pays the Pot&quot; $5 at the beginning of each hand. (automatic)  If you cannot play a card when it is your turn then you have to &quot;Pay the Pot&quot; $5.  At the end of each hand, you  pay the pot an addtional $5 for each card you have left. (automatic)</source>
        <translation>Jeder Spieler beginnt mit $200 und zahlt zu Beginn jeder Runde $5 in den Pott ein. (automatisch)  Können Sie am Zug keine Karte spielen, müssen Sie $5 in den Pott „einzahlen“.  Am Ende jeder Runde zahlen Sie für jede übrige Karte zusätzlich $5 in den Pott ein. (automatisch)</translation>
    </message>
    <message>
        <source>The Strategy:</source>
        <translation>Die Strategie:</translation>
    </message>
    <message>
        <source>The basic strategy of Sevens is to block your opponents from playing, while getting your own cards out.   Here are some guidelines to follow...</source>
        <translation>Die Grundstrategie beim Kartendomino: Blockieren Sie Ihre Gegner und werden Sie dabei Ihre eigenen Karten los.   Hier einige Faustregeln...</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>The BEST card to play is one that leads to one of your other cards of the SAME suit.  You need your opponents to play the cards in between BEFORE you can play your 2nd card, so the sooner you get the 1st card out the better.</source>
        <translation>Die BESTE Karte ist eine, die zu einer Ihrer anderen Karten der GLEICHEN Farbe führt.  Ihre Gegner müssen die Karten dazwischen spielen, BEVOR Sie Ihre 2. Karte spielen können – je früher die 1. Karte liegt, desto besser.</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>If you do not have any cards to play that lead to other cards then the NEXT best card to play is the one that is the farthest from seven.  ( king - high /  ace - low )</source>
        <translation>Haben Sie keine Karte, die zu weiteren Karten führt, ist die NÄCHSTBESTE Karte die, die am weitesten von der Sieben entfernt ist.  ( König - hoch /  Ass - niedrig )</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>MakerInfo</name>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <extracomment>The copyright line of the About window; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Copyright (c) %1. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Each month the top score wins a MOX BIL! prize.</source>
        <extracomment>&quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>Jeden Monat gewinnt das beste Ergebnis einen MOX BIL!-Preis.</translation>
    </message>
    <message>
        <source>Each month the top score</source>
        <extracomment>The first of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>Jeden Monat gewinnt das beste</translation>
    </message>
    <message>
        <source>wins a MOX BIL! prize.</source>
        <extracomment>The second of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;. &quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>Ergebnis einen MOX BIL!-Preis.</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <extracomment>The last of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>Viel Glück!</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>This window hosts a table: it cannot join another at the same time.</source>
        <translation>Dieses Fenster hat einen Tisch eröffnet: Es kann nicht gleichzeitig einem anderen beitreten.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>%1 kann nicht nach %2 kopiert werden: %3.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s settings and database: the system names no data folder for this user.</source>
        <translation>Einstellungen und Datenbank des Spiels können nicht gespeichert werden: Das System stellt für diesen Benutzer keinen Datenordner bereit.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the game&apos;s settings and database: %2.</source>
        <translation>Der Ordner %1 für Einstellungen und Datenbank des Spiels kann nicht angelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>SeatPanel</name>
    <message>
        <source>To play</source>
        <extracomment>Said of the seat whose turn it is.</extracomment>
        <translation>Am Zug</translation>
    </message>
    <message>
        <source>%1&apos;s money: $%2</source>
        <extracomment>%1 is a player&apos;s name, %2 their money in dollars.</extracomment>
        <translation>Geld von %1: $%2</translation>
    </message>
    <message>
        <source>%1&apos;s cards left: %2</source>
        <translation>Verbleibende Karten von %1: %2</translation>
    </message>
    <message>
        <source>%1 paid the pot</source>
        <extracomment>%1 is a player&apos;s name: they had no card to play and paid into the pot.</extracomment>
        <translation>%1 hat in den Pott eingezahlt</translation>
    </message>
    <message>
        <source>%1 has not played yet</source>
        <translation>%1 hat noch nicht gespielt</translation>
    </message>
    <message>
        <source>%1 played the %2</source>
        <extracomment>%1 is a player&apos;s name, %2 a card&apos;s name (&quot;Seven of Hearts&quot;).</extracomment>
        <translation>%1 hat %2 gespielt</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Ini File</source>
        <translation>INI-Datei</translation>
    </message>
    <message>
        <source>Ini Save Error</source>
        <translation>Fehler beim Speichern der INI-Datei</translation>
    </message>
</context>
<context>
    <name>SevensGame</name>
    <message>
        <source>%1 - Level 1 (1st Hand)</source>
        <translation>%1 - Stufe 1 (1. Runde)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (2nd Hand)</source>
        <translation>%1 - Stufe 1 (2. Runde)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (3rd Hand)</source>
        <translation>%1 - Stufe 1 (3. Runde)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (4th Hand)</source>
        <translation>%1 - Stufe 1 (4. Runde)</translation>
    </message>
</context>
<context>
    <name>SevensTable</name>
    <message>
        <source>Card table</source>
        <translation>Spieltisch</translation>
    </message>
    <message>
        <source>Pay the pot when you have no card to play</source>
        <translation>In den Pott einzahlen, wenn Sie keine Karte spielen können</translation>
    </message>
    <message>
        <source>Pot: $%1</source>
        <extracomment>What a screen reader says of the money in the middle of the table: %1 is the amount in dollars.</extracomment>
        <translation>Pott: $%1</translation>
    </message>
    <message>
        <source>In your hand</source>
        <extracomment>Where a card lies, as a screen reader says it after the card&apos;s name.</extracomment>
        <translation>Auf Ihrer Hand</translation>
    </message>
    <message>
        <source>On the table</source>
        <translation>Auf dem Tisch</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Error accessing database!</source>
        <translation>Fehler beim Zugriff auf die Datenbank!</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 not found!<byte value="xd"/>
Loading SEVENS using defaults.</source>
        <translation>%1 nicht gefunden!<byte value="xd"/>
SEVENS wird mit den Standardeinstellungen geladen.</translation>
    </message>
    <message>
        <source>The Sevens Game</source>
        <translation>Sevens</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Schwerwiegender Fehler</translation>
    </message>
    <message>
        <source>Database Path</source>
        <translation>Datenbankpfad</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>Datenbankdatei nicht gefunden...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Sevens wird beendet.</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or application database file...<byte value="xd"/>
%2.</source>
        <translation>Datenbankdatei nicht gefunden...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
auch nicht die Programm-Datenbankdatei...<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Closing Sevens.</source>
        <translation>Sevens wird beendet.</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to database file...<byte value="xd"/>
%2.</source>
        <translation>Datenbankdatei nicht gefunden...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Wechsel zur Datenbankdatei...<byte value="xd"/>
%2.</translation>
    </message>
</context>
<context>
    <name>TableClient</name>
    <message>
        <source>The table did not answer.</source>
        <translation>Der Tisch hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The table sent a message this program cannot read: %1</source>
        <translation>Der Tisch hat eine Nachricht gesendet, die dieses Programm nicht lesen kann: %1</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>Die Verbindung zum Tisch ist abgebrochen.</translation>
    </message>
    <message>
        <source>The table could not be reached: %1</source>
        <translation>Der Tisch ist nicht erreichbar: %1</translation>
    </message>
</context>
<context>
    <name>TableHost</name>
    <message>
        <source>The table cannot listen on port %1: %2</source>
        <translation>Der Tisch kann auf Port %1 keine Verbindungen annehmen: %2</translation>
    </message>
</context>
<context>
    <name>TablePictures</name>
    <message>
        <source>Pay Pot</source>
        <extracomment>The button a player presses to pay $5 into the pot when no card can be played. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>Einzahlen</translation>
    </message>
    <message>
        <source>More Games!</source>
        <extracomment>The badge on the button that tells about the maker&apos;s other games. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>Mehr Spiele!</translation>
    </message>
</context>
<context>
    <name>UserInput</name>
    <message>
        <source>Invalid name</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>User name cannot contain<byte value="xd"/>
control characters!</source>
        <translation>Der Benutzername darf keine<byte value="xd"/>
Steuerzeichen enthalten!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>Der Name des 1. Gegners darf<byte value="xd"/>
keine Steuerzeichen enthalten!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>Der Name des 2. Gegners darf<byte value="xd"/>
keine Steuerzeichen enthalten!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>Der Name des 3. Gegners darf<byte value="xd"/>
keine Steuerzeichen enthalten!</translation>
    </message>
    <message>
        <source>%1 is not a valid user name!</source>
        <extracomment>%1 is the name as typed (its first 12 characters).</extracomment>
        <translation>%1 ist kein gültiger Benutzername!</translation>
    </message>
    <message>
        <source>Invalid User Name</source>
        <translation>Ungültiger Benutzername</translation>
    </message>
    <message>
        <source>User name cannot be blank!</source>
        <translation>Der Benutzername darf nicht leer sein!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be blank!</source>
        <translation>Der Name des 1. Gegners darf nicht leer sein!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be blank!</source>
        <translation>Der Name des 2. Gegners darf nicht leer sein!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be blank!</source>
        <translation>Der Name des 3. Gegners darf nicht leer sein!</translation>
    </message>
    <message>
        <source>User name cannot be more<byte value="xd"/>
than 12 characters!</source>
        <translation>Der Benutzername darf höchstens<byte value="xd"/>
12 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>Der Name des 1. Gegners darf<byte value="xd"/>
höchstens 12 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>Der Name des 2. Gegners darf<byte value="xd"/>
höchstens 12 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>Der Name des 3. Gegners darf<byte value="xd"/>
höchstens 12 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>Skilllevel is invalid!</source>
        <extracomment>The opponents&apos; level (Easy, Medium, Hard or Expert) is not one the game knows.</extracomment>
        <translation>Die Spielstärke ist ungültig!</translation>
    </message>
    <message>
        <source>Invalid SkillLevel</source>
        <translation>Ungültige Spielstärke</translation>
    </message>
    <message>
        <source>Do you wish to change the user<byte value="xd"/>
name %1 -&gt; %2?<byte value="xd"/>
<byte value="xd"/>
Note: To add a NEW user select<byte value="xd"/>
%3 from the user list.</source>
        <extracomment>%1 is the user&apos;s name, %2 the name typed over it, %3 the user list&apos;s entry for a new user (&quot;&lt;New User&gt;&quot;).</extracomment>
        <translation>Möchten Sie den Benutzernamen<byte value="xd"/>
%1 -&gt; %2 ändern?<byte value="xd"/>
<byte value="xd"/>
Hinweis: Für einen NEUEN Benutzer wählen<byte value="xd"/>
Sie %3 in der Benutzerliste.</translation>
    </message>
    <message>
        <source>User Name has changed...</source>
        <translation>Benutzername geändert...</translation>
    </message>
    <message>
        <source>The new user cannot be added:<byte value="xd"/>
the database gave no user id!</source>
        <translation>Der neue Benutzer kann nicht angelegt werden:<byte value="xd"/>
Die Datenbank lieferte keine Benutzer-ID!</translation>
    </message>
</context>
<context>
    <name>UserWidgets</name>
    <message>
        <source>&lt;New User&gt;</source>
        <extracomment>The entry of the user lists that adds a new user, typed over with the new name. Keep the angle brackets: they tell it from a user&apos;s name.</extracomment>
        <translation>&lt;Neuer Benutzer&gt;</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Spieler 3</translation>
    </message>
</context>
</TS>
