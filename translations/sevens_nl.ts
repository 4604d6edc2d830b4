<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>aas</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>zeven</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>negen</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>tien</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>boer</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>vrouw</translation>
    </message>
    <message>
        <source>King</source>
        <translation>heer</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>klaver</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ruiten</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>harten</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>schoppen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Seven&quot;), %2 its suit (&quot;Hearts&quot;).</extracomment>
        <translation>%2%1</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Thinking...</source>
        <translation>Even denken...</translation>
    </message>
    <message>
        <source>No card to lay: pay the pot.</source>
        <translation>Geen kaart om te leggen: betaal in de pot.</translation>
    </message>
    <message>
        <source>%1: your only card.</source>
        <translation>Je enige kaart: %1.</translation>
    </message>
    <message>
        <source>%1: wins %2%</source>
        <translation>Winkans met %1: %2%</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation>%1: %2%</translation>
    </message>
</context>
<context>
    <name>DatabaseAccess</name>
    <message>
        <source>Fatal Error</source>
        <translation>Fatale fout</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens</source>
        <translation>Kan de huidige database niet vinden...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Zevenen wordt afgesloten</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or the default database...<byte value="xd"/>
%2</source>
        <translation>Kan de huidige database niet vinden...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
of de standaarddatabase...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Sevens cannot operate unless it has<byte value="xd"/>
access to the database file MoxBil.mdb!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>Zevenen kan alleen werken als het<byte value="xd"/>
toegang heeft tot het databasebestand MoxBil.mdb!<byte value="xd"/>
<byte value="xd"/>
Zevenen wordt afgesloten.</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to the default database...<byte value="xd"/>
%2</source>
        <translation>Kan de huidige database niet vinden...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Overschakelen naar de standaarddatabase...<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>MOX BIL! Sevens</source>
        <extracomment>The game&apos;s name in the desktop&apos;s menus. Keep &quot;MOX BIL!&quot;; use your language&apos;s own name for the game of Sevens if it has one.</extracomment>
        <translation>MOX BIL! Zevenen</translation>
    </message>
    <message>
        <source>Card Game</source>
        <extracomment>What kind of program this is, in the desktop&apos;s menus.</extracomment>
        <translation>Kaartspel</translation>
    </message>
    <message>
        <source>Play the card game of Sevens against three computer opponents</source>
        <translation>Speel het kaartspel Zevenen tegen drie computertegenstanders</translation>
    </message>
    <message>
        <source>cards;sevens;fan tan;domino;</source>
        <extracomment>Words a player may search the desktop&apos;s menus with, each ended by a semicolon.</extracomment>
        <translation>kaarten;kaartspel;zevenen;domino;fan tan;sevens;</translation>
    </message>
    <message>
        <source>The card game of Sevens against three computer opponents</source>
        <translation>Het kaartspel Zevenen tegen drie computertegenstanders</translation>
    </message>
    <message>
        <source>The traditional card game of Sevens: you against three computer opponents at one table. The holder of the Seven of Hearts opens each hand; after that a player lays a Seven, or a card one rank below or above the run of its suit already on the table. A player who cannot lay a card pays into the pot, and the first to empty the hand takes it.</source>
        <translation>Het traditionele kaartspel Zevenen: jij tegen drie computertegenstanders aan één tafel. Wie de hartenzeven heeft, opent elke ronde; daarna legt een speler een zeven, of een kaart die één hoger of lager is dan de rij van die kleur op tafel. Wie geen kaart kan leggen, betaalt in de pot, en wie als eerste geen kaarten meer heeft, wint de pot.</translation>
    </message>
    <message>
        <source>Money and a pot: everyone starts with $200 and antes each hand</source>
        <translation>Geld en een pot: iedereen begint met $200 en legt elke ronde in</translation>
    </message>
    <message>
        <source>Four hands a game, or fewer when someone&apos;s money is gone</source>
        <translation>Vier rondes per spel, of minder als iemand geen geld meer heeft</translation>
    </message>
    <message>
        <source>Opponents at four levels of play, from Easy to Expert</source>
        <translation>Tegenstanders op vier niveaus, van Makkelijk tot Expert</translation>
    </message>
    <message>
        <source>Sound, and animated plays at the speed you choose</source>
        <translation>Geluid, en geanimeerde zetten op de snelheid die jij kiest</translation>
    </message>
    <message>
        <source>Users with their own statistics, and a top-ten list</source>
        <translation>Gebruikers met eigen statistieken en een top tien</translation>
    </message>
    <message>
        <source>The table in the middle of a hand</source>
        <extracomment>The caption of the software centre&apos;s picture of the game.</extracomment>
        <translation>De tafel midden in een ronde</translation>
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
        <translation>Over %1...</translation>
    </message>
    <message>
        <source>was written by</source>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;.</extracomment>
        <translation>is geschreven door</translation>
    </message>
    <message>
        <source>for</source>
        <comment>written for the maker</comment>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;: the author wrote the game for the maker.</extracomment>
        <translation>voor</translation>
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
        <translation>&amp;Standaard</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <extracomment>The title of the window in which the player sets how fast the opponents&apos; cards travel to the table.</extracomment>
        <translation>Animatiesnelheid</translation>
    </message>
    <message>
        <source>Use the scollbar below to adjust the speed your opponents cards are played.</source>
        <extracomment>Above the bar that sets the speed: &quot;scollbar&quot; is the scroll bar.</extracomment>
        <translation>Stel met de schuifbalk hieronder in hoe snel je tegenstanders hun kaarten spelen.</translation>
    </message>
    <message>
        <source>Slowest</source>
        <extracomment>Under the left end of the speed bar: the slowest the opponents&apos; cards travel.</extracomment>
        <translation>Langzaamst</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>speed</comment>
        <extracomment>Under the middle of the speed bar: the speed the game starts with.</extracomment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Fastest</source>
        <extracomment>Under the right end of the speed bar: the fastest the opponents&apos; cards travel.</extracomment>
        <translation>Snelst</translation>
    </message>
    <message>
        <source>Slowest at %1, fastest at %2</source>
        <extracomment>What a screen reader says of the speed bar: the value at its slowest (%1) and fastest (%2) end.</extracomment>
        <translation>Langzaamst bij %1, snelst bij %2</translation>
    </message>
</context>
<context>
    <name>FContact</name>
    <message>
        <source>Contacting %1</source>
        <extracomment>The title of the window with the maker&apos;s addresses; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Contact met %1</translation>
    </message>
    <message>
        <source>You can always contact us.  We welcome your </source>
        <extracomment>The first of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot; Above the maker&apos;s postal, web and e-mail addresses.</extracomment>
        <translation>Je kunt altijd contact met ons opnemen.  We horen graag </translation>
    </message>
    <message>
        <source>your comments and suggestions.</source>
        <extracomment>The second of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot;</extracomment>
        <translation>je opmerkingen en suggesties.</translation>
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
        <translation>Niet meer vragen</translation>
    </message>
    <message>
        <source>Add BIL! Seven&apos;s Icon to Desktop</source>
        <extracomment>The title of the window that offers to put the game&apos;s icon (a shortcut that starts the game) on the desktop. &quot;BIL! Seven&apos;s&quot; is the program&apos;s name, shortened: keep it as it is.</extracomment>
        <translation>Pictogram van BIL! Seven&apos;s op bureaublad</translation>
    </message>
    <message>
        <source>We were wondering?</source>
        <extracomment>The heading of the offer to put the game&apos;s icon on the desktop.</extracomment>
        <translation>Even een vraagje...</translation>
    </message>
    <message>
        <source>We couldn&apos;t find an icon for MOX</source>
        <extracomment>Two lines that read as one sentence: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>We konden geen pictogram voor MOX</translation>
    </message>
    <message>
        <source>BIL! Sevens on your desktop.</source>
        <extracomment>The second of two lines: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>BIL! Sevens op je bureaublad vinden.</translation>
    </message>
    <message>
        <source>Would you like to add one now?</source>
        <extracomment>Answered by the buttons Yes and No: one means an icon on the desktop that starts the game.</extracomment>
        <translation>Wil je er nu een toevoegen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>FDistribute</name>
    <message>
        <source>Share %1</source>
        <extracomment>The heading of the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 delen</translation>
    </message>
    <message>
        <source>You are welcome to give copies of this edition of %1 to your friends, to put it on a web site or a bulletin board, or to include it in a shareware collection, as long as:

• every file goes along, unchanged;
• nothing is charged for the game itself;
• %2 is named as its maker.

For a disk or CD collection sold for more than the cost of the media, please ask us first.</source>
        <extracomment>The terms for passing the game on, written under &quot;Share MOX BIL! Sevens&quot;. %1 is the program&apos;s name, MOX BIL! Sevens; %2 the maker&apos;s name, Fennick Software. Keep the line breaks and the bullets (•).</extracomment>
        <translation>Je mag kopieën van deze editie van %1 gerust aan je vrienden geven, op een website of BBS zetten, of opnemen in een sharewareverzameling, zolang:

• alle bestanden ongewijzigd meegaan;
• er voor het spel zelf niets wordt gevraagd;
• %2 als maker wordt genoemd.

Voor een verzameling op diskette of cd die wordt verkocht voor meer dan de kosten van de media: vraag het ons eerst.</translation>
    </message>
    <message>
        <source>Distributing %1</source>
        <extracomment>The title of the window with the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 verspreiden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>FGameOver</name>
    <message>
        <source>%1 - Game Over</source>
        <extracomment>The title of the window at the end of a game; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - Einde spel</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money: the first place.</extracomment>
        <translation>Winnaar:</translation>
    </message>
    <message>
        <source>2nd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>2e plaats:</translation>
    </message>
    <message>
        <source>3rd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>3e plaats:</translation>
    </message>
    <message>
        <source>4th Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>4e plaats:</translation>
    </message>
    <message>
        <source>You had help this game, so it stays out of the top ten.</source>
        <extracomment>Shown at the end of a game in which the player asked for suggestions: its score does not enter the top ten list.</extracomment>
        <translation>Je hebt in dit spel hulp gehad, dus het telt niet mee voor de top tien.</translation>
    </message>
    <message>
        <source>Play another game?</source>
        <extracomment>Answered by the buttons Yes, No and New User...</extracomment>
        <translation>Nog een spel spelen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>&amp;New User...</source>
        <extracomment>The third answer to &quot;Play another game?&quot;: another game, played by another user.</extracomment>
        <translation>Nieuwe &amp;gebruiker...</translation>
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
        <translation>Einde ronde - Tussenstand</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>Followed by the name of the player who won the hand just played.</extracomment>
        <translation>Winnaar:</translation>
    </message>
    <message>
        <source>Total Pot:</source>
        <extracomment>Followed by the money the hand&apos;s winner takes. The pot is the money in the middle of the table.</extracomment>
        <translation>Totale pot:</translation>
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
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>Well Done!!!</source>
        <translation>Goed gedaan!!!</translation>
    </message>
    <message>
        <source>You have an excellent score!</source>
        <translation>Je hebt een uitstekende score!</translation>
    </message>
    <message>
        <source>You should email it to us and</source>
        <extracomment>Three lines that read as one sentence: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>Mail hem naar ons, dan sta je</translation>
    </message>
    <message>
        <source>you may be on our next month&apos;s</source>
        <extracomment>The second of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>volgende maand misschien in onze</translation>
    </message>
    <message>
        <source>International TopTen List.</source>
        <extracomment>The last of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>internationale top tien.</translation>
    </message>
    <message>
        <source>See &quot;File | Send Score&quot; for info.</source>
        <extracomment>&quot;File | Send Score&quot; is the menu entry Send Score... of the main window&apos;s File menu: use the same words as those menus.</extracomment>
        <translation>Zie &quot;Bestand | Score insturen&quot; voor info.</translation>
    </message>
</context>
<context>
    <name>FHostTable</name>
    <message>
        <source>Host a Table</source>
        <translation>Tafel openen</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Table code:</source>
        <translation>Tafelcode:</translation>
    </message>
    <message>
        <source>Left seat:</source>
        <translation>Plaats links:</translation>
    </message>
    <message>
        <source>Top seat:</source>
        <translation>Plaats boven:</translation>
    </message>
    <message>
        <source>Right seat:</source>
        <translation>Plaats rechts:</translation>
    </message>
    <message>
        <source>Guests join with File, Join a Table. Seats nobody takes are played by the computer.</source>
        <translation>Gasten doen mee via &quot;Bestand | Deelnemen aan een tafel&quot;. Plaatsen die niemand inneemt, worden door de computer gespeeld.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>A seat of the hosted table that no guest has taken.</extracomment>
        <translation>de computer</translation>
    </message>
</context>
<context>
    <name>FJoinTable</name>
    <message>
        <source>Join a Table</source>
        <translation>Deelnemen aan een tafel</translation>
    </message>
    <message>
        <source>as the host&apos;s window shows it</source>
        <extracomment>Shown in the empty address box: what the host&apos;s window shows goes here.</extracomment>
        <translation>zoals het venster van de gastheer het toont</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>Ad&amp;res:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <source>Table &amp;code:</source>
        <translation>Tafel&amp;code:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Deelnemen</translation>
    </message>
    <message>
        <source>Enter the address of the host&apos;s computer.</source>
        <translation>Vul het adres in van de computer van de gastheer.</translation>
    </message>
    <message>
        <source>The table code is six digits.</source>
        <translation>De tafelcode bestaat uit zes cijfers.</translation>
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
        <translation>Je kunt deze kaart niet spelen! </translation>
    </message>
    <message>
        <source>You do not have any cards</source>
        <extracomment>A rule hint over two lines: &quot;You do not have any cards / to play, so pay the pot!&quot;</extracomment>
        <translation>Je kunt geen enkele kaart</translation>
    </message>
    <message>
        <source>to play, so pay the pot!</source>
        <extracomment>The second line of &quot;You do not have any cards / to play, so pay the pot!&quot;. The pot is the money in the middle of the table: a player who cannot lay a card pays into it.</extracomment>
        <translation>spelen, dus betaal in de pot!</translation>
    </message>
    <message>
        <source>You cannot play this card!</source>
        <extracomment>A rule hint shown when the card clicked may not be played.</extracomment>
        <translation>Je kunt deze kaart niet spelen!</translation>
    </message>
    <message>
        <source>You MUST play the</source>
        <extracomment>A rule hint over two lines: &quot;You MUST play the / Seven of Hearts!&quot;; the second line is the card&apos;s name.</extracomment>
        <translation>Je MOET deze kaart spelen:</translation>
    </message>
    <message>
        <source>You can play the</source>
        <extracomment>A rule hint over two lines: &quot;You can play the / Eight of Hearts!&quot;; the second line is the one card the player can play.</extracomment>
        <translation>Je kunt deze kaart spelen:</translation>
    </message>
    <message>
        <source>You have several</source>
        <extracomment>A rule hint over two lines: &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>Je hebt meerdere</translation>
    </message>
    <message>
        <source>cards you can play!</source>
        <extracomment>The second line of &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>kaarten die je kunt spelen!</translation>
    </message>
</context>
<context>
    <name>FSendScore</name>
    <message>
        <source>%1 copied to %2.<byte value="xd"/>
<byte value="xd"/>
Send as attachment to your email.</source>
        <extracomment>The copy of the game&apos;s database for e-mailing is made. %1 is the file&apos;s name, MoxBil.mdb; %2 the folder it was copied to.</extracomment>
        <translation>%1 is gekopieerd naar %2.<byte value="xd"/>
<byte value="xd"/>
Stuur het als bijlage mee met je e-mail.</translation>
    </message>
    <message>
        <source>File Successfully Copied</source>
        <translation>Bestand gekopieerd</translation>
    </message>
    <message>
        <source>Unable to copy database file...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
To destination directory...<byte value="xd"/>
%2</source>
        <extracomment>The copy of the game&apos;s database for e-mailing failed. %1 is the database file&apos;s path; %2 the folder it was to be copied to.</extracomment>
        <translation>Kan databasebestand niet kopiëren...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Naar doelmap...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Copy Database File</source>
        <translation>Databasebestand kopiëren</translation>
    </message>
    <message>
        <source>Submitting a Top Score...</source>
        <extracomment>The title of the window that says how to send a top score to the maker.</extracomment>
        <translation>Een topscore insturen...</translation>
    </message>
    <message>
        <source>Email your score to %1.</source>
        <extracomment>%1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Mail je score naar %1.</translation>
    </message>
    <message>
        <source>If you are in the Top Ten scores received</source>
        <extracomment>Three lines that read as one sentence: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>Hoort je score bij de tien beste die we</translation>
    </message>
    <message>
        <source>for that month, you will be listed in our</source>
        <extracomment>The second of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>die maand ontvangen, dan kom je in onze</translation>
    </message>
    <message>
        <source>International Top Ten List.</source>
        <extracomment>The last of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>internationale top tien.</translation>
    </message>
    <message>
        <source>Send your email to:</source>
        <extracomment>Followed by the maker&apos;s e-mail address for scores.</extracomment>
        <translation>Stuur je e-mail naar:</translation>
    </message>
    <message>
        <source>and include the following:</source>
        <extracomment>Under the e-mail address: what the e-mail is to say, a numbered list.</extracomment>
        <translation>en vermeld daarin:</translation>
    </message>
    <message>
        <source>1) Your name</source>
        <extracomment>An item of what the e-mail is to say: the player&apos;s real name.</extracomment>
        <translation>1) Je naam</translation>
    </message>
    <message>
        <source>2) City / State / Country</source>
        <extracomment>An item of what the e-mail is to say: where the player lives.</extracomment>
        <translation>2) Plaats / provincie / land</translation>
    </message>
    <message>
        <source>3) Your player name (eg. Batman)</source>
        <extracomment>An item of what the e-mail is to say: the name the player plays under in the game. Batman is only an example of such a name.</extracomment>
        <translation>3) Je spelersnaam (bijv. Batman)</translation>
    </message>
    <message>
        <source>4) Your score</source>
        <extracomment>An item of what the e-mail is to say.</extracomment>
        <translation>4) Je score</translation>
    </message>
    <message>
        <source>please attach the file &quot;%1&quot; to verify score.</source>
        <extracomment>%1 is the game&apos;s database file, MoxBil.mdb, which the e-mail is to carry.</extracomment>
        <translation>voeg het bestand &quot;%1&quot; bij ter controle van je score.</translation>
    </message>
    <message>
        <source>Copy %1 to... </source>
        <extracomment>The start of a button&apos;s text: the folder the file is copied to follows it. %1 is the game&apos;s database file, MoxBil.mdb.</extracomment>
        <translation>%1 kopiëren naar... </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>FSevens</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>Suggest a &amp;Card</source>
        <translation>&amp;Kaart aanraden</translation>
    </message>
    <message>
        <source>&amp;Play My Hand</source>
        <translation>&amp;Automatisch spelen</translation>
    </message>
    <message>
        <source>&amp;Exit Sevens</source>
        <translation>Zevenen af&amp;sluiten</translation>
    </message>
    <message>
        <source>&amp;Send Score...</source>
        <translation>Score &amp;insturen...</translation>
    </message>
    <message>
        <source>&amp;Top Ten List...</source>
        <translation>&amp;Top tien...</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Gebruikers</translation>
    </message>
    <message>
        <source>&amp;Edit Users...</source>
        <translation>Gebruikers &amp;beheren...</translation>
    </message>
    <message>
        <source>&amp;Change User...</source>
        <translation>Gebruiker &amp;wisselen...</translation>
    </message>
    <message>
        <source>&amp;Your Statistics...</source>
        <translation>&amp;Jouw statistieken...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Turn Sound &amp;On</source>
        <translation>&amp;Geluid aan</translation>
    </message>
    <message>
        <source>Turn Sound &amp;Off</source>
        <translation>&amp;Geluid uit</translation>
    </message>
    <message>
        <source>Turn &amp;Animals On</source>
        <translation>&amp;Dieren aan</translation>
    </message>
    <message>
        <source>Turn A&amp;nimals Off</source>
        <translation>&amp;Dieren uit</translation>
    </message>
    <message>
        <source>&amp;Animation Speed...</source>
        <translation>&amp;Animatiesnelheid...</translation>
    </message>
    <message>
        <source>Four-&amp;Colour Deck</source>
        <translation>&amp;Vierkleurige kaarten</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The Options submenu that lists the languages the game can speak.</extracomment>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language menu: the language the desktop is set to.</extracomment>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>&amp;Speluitleg...</translation>
    </message>
    <message>
        <source>How to &amp;Contact Us...</source>
        <translation>&amp;Contact opnemen...</translation>
    </message>
    <message>
        <source>&amp;About Sevens...</source>
        <translation>&amp;Over Zevenen...</translation>
    </message>
    <message>
        <source>&amp;Distributing Sevens...</source>
        <translation>Zevenen &amp;verspreiden...</translation>
    </message>
    <message>
        <source>Error Loading Program</source>
        <translation>Fout bij laden van programma</translation>
    </message>
    <message>
        <source>Skill Level: %1</source>
        <translation>Niveau: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Stats...</source>
        <extracomment>The Users menu&apos;s entry that shows the statistics of the user %1 (the name in capitals).</extracomment>
        <translation>Statistieken van %1...</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit Sevens?</source>
        <translation>Weet je zeker dat je Zevenen wilt afsluiten?</translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1</source>
        <translation>Het lopende spel kon niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>The game you left could not be read (%1) and was discarded.</source>
        <translation>Het onderbroken spel kon niet worden gelezen (%1) en is verwijderd.</translation>
    </message>
    <message>
        <source>Continue the game you left?</source>
        <translation>Het onderbroken spel hervatten?</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>Tafel &amp;openen...</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>&amp;Deelnemen aan een tafel...</translation>
    </message>
</context>
<context>
    <name>FTopTen</name>
    <message>
        <source>%1 - Top Ten List</source>
        <extracomment>The title of the list of the ten best scores; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - Top tien</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>empty the top ten list</comment>
        <extracomment>The button that empties the top ten list, after asking.</extracomment>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Are you sure that you want<byte value="xd"/>
to clear the top ten list?</source>
        <extracomment>The question the button Clear asks before it empties the list; the line break keeps the box narrow.</extracomment>
        <translation>Weet je zeker dat je de<byte value="xd"/>
top tien wilt wissen?</translation>
    </message>
    <message>
        <source>Top Ten List</source>
        <extracomment>The title of the box that asks whether to clear the list of the ten best scores.</extracomment>
        <translation>Top tien</translation>
    </message>
</context>
<context>
    <name>FUserEdit</name>
    <message>
        <source>Delete User</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Add, Edit or Delete Users...</source>
        <translation>Gebruikers beheren...</translation>
    </message>
    <message>
        <source>Select User:</source>
        <translation>Kies gebruiker:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>1e tegenstander:</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>2e tegenstander:</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>3e tegenstander:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Select User</source>
        <translation>Kies gebruiker</translation>
    </message>
    <message>
        <source>User record saved!</source>
        <translation>Gebruikersgegevens opgeslagen!</translation>
    </message>
    <message>
        <source>Saving User Information</source>
        <translation>Gebruikersgegevens opslaan</translation>
    </message>
    <message>
        <source>The user record could not be saved!</source>
        <translation>De gebruikersgegevens konden niet worden opgeslagen!</translation>
    </message>
    <message>
        <source>Update Database</source>
        <translation>Database bijwerken</translation>
    </message>
    <message>
        <source>You cannot delete yourself<byte value="xd"/>
since you are the current user!</source>
        <translation>Je kunt jezelf niet verwijderen,<byte value="xd"/>
want je bent de huidige gebruiker!</translation>
    </message>
    <message>
        <source>Do you wish to delete<byte value="xd"/>
%1 as a user?</source>
        <extracomment>%1 is the user&apos;s name.</extracomment>
        <translation>Wil je gebruiker<byte value="xd"/>
%1 verwijderen?</translation>
    </message>
</context>
<context>
    <name>FUserName</name>
    <message>
        <source>E&amp;xit</source>
        <translation>Af&amp;sluiten</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Af&amp;sluiten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Your first name:</source>
        <translation>Je voornaam:</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>1e tegenstander:</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>2e tegenstander:</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>3e tegenstander:</translation>
    </message>
    <message>
        <source>Skill Level:</source>
        <extracomment>The level the opponents play: Easy, Medium, Hard or Expert.</extracomment>
        <translation>Niveau:</translation>
    </message>
</context>
<context>
    <name>FUserStats</name>
    <message>
        <source>%1&apos;s Statistics...</source>
        <extracomment>The window&apos;s caption: %1 is the user&apos;s name.</extracomment>
        <translation>Statistieken van %1...</translation>
    </message>
    <message>
        <source>Your statistics as of today are...</source>
        <translation>Je statistieken tot nu toe...</translation>
    </message>
    <message>
        <source>Total Winnings...</source>
        <translation>Totale winst...</translation>
    </message>
    <message>
        <source>Total Games Played...</source>
        <translation>Gespeelde spellen...</translation>
    </message>
    <message>
        <source>Average Winnings per Game...</source>
        <translation>Gemiddelde winst per spel...</translation>
    </message>
    <message>
        <source>At any time you can reset your Total Winnings and  </source>
        <extracomment>The first of two lines that make one sentence; the next begins &quot;&amp; Total Games Played&quot;.</extracomment>
        <translation>Je kunt op elk moment je totale winst  </translation>
    </message>
    <message>
        <source>&amp; Total Games Played to ZERO and start over.</source>
        <extracomment>The second line of the sentence; its &quot;&amp;&quot; reads as &quot;and&quot; (it is no access key).</extracomment>
        <translation>&amp; gespeelde spellen op NUL zetten en opnieuw beginnen.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Starts the user&apos;s totals again from zero.</extracomment>
        <translation>&amp;Op nul zetten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Are you sure that you wish to reset your totals?</source>
        <translation>Weet je zeker dat je je totalen op nul wilt zetten?</translation>
    </message>
</context>
<context>
    <name>FWantMore</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Want More?...</source>
        <extracomment>The title of the window that offers the full edition of the game.</extracomment>
        <translation>Wil je meer?...</translation>
    </message>
    <message>
        <source>Want More?</source>
        <extracomment>The heading of the offer of the full edition.</extracomment>
        <translation>Wil je meer?</translation>
    </message>
    <message>
        <source>Get the full edition, &quot;%1&quot;, from %2!</source>
        <extracomment>%1 is the full edition&apos;s name, Vantrel; %2 the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Haal de volledige editie, &quot;%1&quot;, bij %2!</translation>
    </message>
    <message>
        <source>It gives you everything in this game, and:</source>
        <extracomment>Followed by a numbered list of what the full edition adds.</extracomment>
        <translation>Die biedt alles van dit spel, plus:</translation>
    </message>
    <message>
        <source>2) Four levels of play (different backgrnds)</source>
        <extracomment>An item of the list of what the full edition adds; &quot;backgrnds&quot; is &quot;backgrounds&quot;, shortened to fit the line: each level has a background of its own.</extracomment>
        <translation>2) Vier niveaus (elk met eigen achtergrond)</translation>
    </message>
    <message>
        <source>3) The ability to share the Player&apos;s List and</source>
        <extracomment>An item of the list of what the full edition adds, over two lines: &quot;3) The ability to share the Player&apos;s List and / Top Ten List on a network server.&quot;</extracomment>
        <translation>3) De mogelijkheid om de spelerslijst en</translation>
    </message>
    <message>
        <source>     Top Ten List on a network server.</source>
        <extracomment>The second line of item 3, indented to stand under its first line&apos;s text.</extracomment>
        <translation>     top tien te delen op een netwerkserver.</translation>
    </message>
    <message>
        <source>Visit the web page</source>
        <extracomment>What a screen reader calls the globe button that opens the maker&apos;s web page.</extracomment>
        <translation>Bezoek de website</translation>
    </message>
</context>
<context>
    <name>GuestTable</name>
    <message>
        <source>The table plays by version %1 of the table&apos;s messages, and this program by version %2.</source>
        <translation>De tafel gebruikt versie %1 van het berichtformaat, dit programma versie %2.</translation>
    </message>
    <message>
        <source>That is not the table&apos;s code.</source>
        <translation>Dat is niet de code van deze tafel.</translation>
    </message>
    <message>
        <source>Too many wrong codes: try again in %1 seconds.</source>
        <translation>Te veel verkeerde codes: probeer het over %1 seconden opnieuw.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>De tafel is vol.</translation>
    </message>
    <message>
        <source>The host ended the connection: too many messages.</source>
        <translation>De gastheer heeft de verbinding verbroken: te veel berichten.</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>De gastheer heeft de tafel gesloten.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>How to Play:</source>
        <translation>Speluitleg:</translation>
    </message>
    <message>
        <source>Sevens is a fun, challenging and yet easy to learn game!!!</source>
        <translation>Zevenen is een leuk, uitdagend en toch makkelijk te leren spel!!!</translation>
    </message>
    <message>
        <source>The Rules:</source>
        <translation>De regels:</translation>
    </message>
    <message>
        <source>The player with the &quot;Seven of Hearts&quot; starts the hand.  When it is your turn you can play any card which is adjacent (above or below) a card that is already played (or) you can play a &quot;Seven&quot; to open up another suit.  If you cannot play then you have to &quot;Pay the Pot&quot;.  The first player to play all of their cards wins the pot.  There are four hands within a game.</source>
        <translation>Wie de &quot;hartenzeven&quot; heeft, begint de ronde.  Ben je aan de beurt, dan mag je elke kaart spelen die aansluit (erboven of eronder) op een kaart die al ligt, (of) je speelt een &quot;zeven&quot; om een nieuwe kleur te openen.  Kun je niet spelen, dan moet je &quot;in de pot betalen&quot;.  Wie als eerste al zijn kaarten kwijt is, wint de pot.  Een spel telt vier rondes.</translation>
    </message>
    <message>
        <source>The Pot:</source>
        <translation>De pot:</translation>
    </message>
    <message>
        <source>Each player starts with $200 and then &quot;Pays the Pot&quot; $5 at the beginning of each hand. (automatic)  If you cannot play a card when it is your turn then you have to &quot;Pay the Pot&quot; $5.  At the end of each hand, you  pay the pot an addtional $5 for each card you have left. (automatic)</source>
        <translation>Iedere speler begint met $200 en betaalt aan het begin van elke ronde $5 &quot;in de pot&quot;. (automatisch)  Kun je niet spelen als je aan de beurt bent, dan moet je $5 &quot;in de pot betalen&quot;.  Aan het eind van elke ronde betaal je nog $5 in de pot voor elke kaart die je overhebt. (automatisch)</translation>
    </message>
    <message>
        <source>The Strategy:</source>
        <translation>De strategie:</translation>
    </message>
    <message>
        <source>The basic strategy of Sevens is to block your opponents from playing, while getting your own cards out.   Here are some guidelines to follow...</source>
        <translation>De basisstrategie van Zevenen is om je tegenstanders te blokkeren en zelf je kaarten kwijt te raken.   Hier volgen enkele richtlijnen...</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>The BEST card to play is one that leads to one of your other cards of the SAME suit.  You need your opponents to play the cards in between BEFORE you can play your 2nd card, so the sooner you get the 1st card out the better.</source>
        <translation>De BESTE kaart om te spelen is er een die leidt naar een andere kaart van je in DEZELFDE kleur.  Je tegenstanders moeten de kaarten daartussen spelen VOORDAT jij je 2e kaart kunt spelen, dus hoe eerder je 1e kaart ligt, hoe beter.</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>If you do not have any cards to play that lead to other cards then the NEXT best card to play is the one that is the farthest from seven.  ( king - high /  ace - low )</source>
        <translation>Heb je geen kaarten die naar andere kaarten leiden, dan is de OP ÉÉN NA beste kaart degene die het verst van de zeven af ligt.  ( heer - hoog /  aas - laag )</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>MakerInfo</name>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <extracomment>The copyright line of the About window; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Copyright (c) %1. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Each month the top score wins a MOX BIL! prize.</source>
        <extracomment>&quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>Elke maand wint de topscore een MOX BIL!-prijs.</translation>
    </message>
    <message>
        <source>Each month the top score</source>
        <extracomment>The first of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>Elke maand wint de topscore</translation>
    </message>
    <message>
        <source>wins a MOX BIL! prize.</source>
        <extracomment>The second of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;. &quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>een MOX BIL!-prijs.</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <extracomment>The last of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>Veel succes!</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>This window hosts a table: it cannot join another at the same time.</source>
        <translation>Dit venster heeft een tafel geopend: het kan niet tegelijk aan een andere tafel deelnemen.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>Kan %1 niet kopiëren naar %2: %3.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s settings and database: the system names no data folder for this user.</source>
        <translation>Kan de instellingen en database van het spel niet bewaren: het systeem geeft geen gegevensmap op voor deze gebruiker.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the game&apos;s settings and database: %2.</source>
        <translation>Kan de map %1 voor de instellingen en database van het spel niet aanmaken: %2.</translation>
    </message>
</context>
<context>
    <name>SeatPanel</name>
    <message>
        <source>To play</source>
        <extracomment>Said of the seat whose turn it is.</extracomment>
        <translation>Aan de beurt</translation>
    </message>
    <message>
        <source>%1&apos;s money: $%2</source>
        <extracomment>%1 is a player&apos;s name, %2 their money in dollars.</extracomment>
        <translation>Geld van %1: $%2</translation>
    </message>
    <message>
        <source>%1&apos;s cards left: %2</source>
        <translation>Resterende kaarten van %1: %2</translation>
    </message>
    <message>
        <source>%1 paid the pot</source>
        <extracomment>%1 is a player&apos;s name: they had no card to play and paid into the pot.</extracomment>
        <translation>%1 heeft in de pot betaald</translation>
    </message>
    <message>
        <source>%1 has not played yet</source>
        <translation>%1 heeft nog niet gespeeld</translation>
    </message>
    <message>
        <source>%1 played the %2</source>
        <extracomment>%1 is a player&apos;s name, %2 a card&apos;s name (&quot;Seven of Hearts&quot;).</extracomment>
        <translation>%1 heeft de %2 gespeeld</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Ini File</source>
        <translation>Ini-bestand</translation>
    </message>
    <message>
        <source>Ini Save Error</source>
        <translation>Fout bij opslaan ini-bestand</translation>
    </message>
</context>
<context>
    <name>SevensGame</name>
    <message>
        <source>%1 - Level 1 (1st Hand)</source>
        <translation>%1 - Niveau 1 (1e ronde)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (2nd Hand)</source>
        <translation>%1 - Niveau 1 (2e ronde)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (3rd Hand)</source>
        <translation>%1 - Niveau 1 (3e ronde)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (4th Hand)</source>
        <translation>%1 - Niveau 1 (4e ronde)</translation>
    </message>
</context>
<context>
    <name>SevensTable</name>
    <message>
        <source>Card table</source>
        <translation>Speeltafel</translation>
    </message>
    <message>
        <source>Pay the pot when you have no card to play</source>
        <translation>Betaal in de pot als je geen kaart kunt spelen</translation>
    </message>
    <message>
        <source>Pot: $%1</source>
        <extracomment>What a screen reader says of the money in the middle of the table: %1 is the amount in dollars.</extracomment>
        <translation>Pot: $%1</translation>
    </message>
    <message>
        <source>In your hand</source>
        <extracomment>Where a card lies, as a screen reader says it after the card&apos;s name.</extracomment>
        <translation>In je hand</translation>
    </message>
    <message>
        <source>On the table</source>
        <translation>Op tafel</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Error accessing database!</source>
        <translation>Fout bij toegang tot de database!</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Databasefout</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 not found!<byte value="xd"/>
Loading SEVENS using defaults.</source>
        <translation>%1 niet gevonden!<byte value="xd"/>
ZEVENEN wordt geladen met standaardinstellingen.</translation>
    </message>
    <message>
        <source>The Sevens Game</source>
        <translation>Het spel Zevenen</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Fatale fout</translation>
    </message>
    <message>
        <source>Database Path</source>
        <translation>Databasepad</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>Kan databasebestand niet vinden...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Zevenen wordt afgesloten.</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or application database file...<byte value="xd"/>
%2.</source>
        <translation>Kan databasebestand niet vinden...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
of het databasebestand van het programma...<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Closing Sevens.</source>
        <translation>Zevenen wordt afgesloten.</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to database file...<byte value="xd"/>
%2.</source>
        <translation>Kan databasebestand niet vinden...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Overschakelen naar databasebestand...<byte value="xd"/>
%2.</translation>
    </message>
</context>
<context>
    <name>TableClient</name>
    <message>
        <source>The table did not answer.</source>
        <translation>De tafel gaf geen antwoord.</translation>
    </message>
    <message>
        <source>The table sent a message this program cannot read: %1</source>
        <translation>De tafel stuurde een bericht dat dit programma niet kan lezen: %1</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>De verbinding met de tafel is verbroken.</translation>
    </message>
    <message>
        <source>The table could not be reached: %1</source>
        <translation>De tafel is niet bereikbaar: %1</translation>
    </message>
</context>
<context>
    <name>TableHost</name>
    <message>
        <source>The table cannot listen on port %1: %2</source>
        <translation>De tafel kan geen verbindingen aannemen op poort %1: %2</translation>
    </message>
</context>
<context>
    <name>TablePictures</name>
    <message>
        <source>Pay Pot</source>
        <extracomment>The button a player presses to pay $5 into the pot when no card can be played. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>Betalen</translation>
    </message>
    <message>
        <source>More Games!</source>
        <extracomment>The badge on the button that tells about the maker&apos;s other games. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>Meer spellen!</translation>
    </message>
</context>
<context>
    <name>UserInput</name>
    <message>
        <source>Invalid name</source>
        <translation>Ongeldige naam</translation>
    </message>
    <message>
        <source>User name cannot contain<byte value="xd"/>
control characters!</source>
        <translation>Gebruikersnaam mag geen<byte value="xd"/>
stuurtekens bevatten!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>Naam van 1e tegenstander mag<byte value="xd"/>
geen stuurtekens bevatten!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>Naam van 2e tegenstander mag<byte value="xd"/>
geen stuurtekens bevatten!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>Naam van 3e tegenstander mag<byte value="xd"/>
geen stuurtekens bevatten!</translation>
    </message>
    <message>
        <source>%1 is not a valid user name!</source>
        <extracomment>%1 is the name as typed (its first 12 characters).</extracomment>
        <translation>%1 is geen geldige gebruikersnaam!</translation>
    </message>
    <message>
        <source>Invalid User Name</source>
        <translation>Ongeldige gebruikersnaam</translation>
    </message>
    <message>
        <source>User name cannot be blank!</source>
        <translation>Gebruikersnaam mag niet leeg zijn!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be blank!</source>
        <translation>Naam van 1e tegenstander mag niet leeg zijn!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be blank!</source>
        <translation>Naam van 2e tegenstander mag niet leeg zijn!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be blank!</source>
        <translation>Naam van 3e tegenstander mag niet leeg zijn!</translation>
    </message>
    <message>
        <source>User name cannot be more<byte value="xd"/>
than 12 characters!</source>
        <translation>Gebruikersnaam mag niet meer<byte value="xd"/>
dan 12 tekens hebben!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>Naam van 1e tegenstander mag<byte value="xd"/>
niet meer dan 12 tekens hebben!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>Naam van 2e tegenstander mag<byte value="xd"/>
niet meer dan 12 tekens hebben!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>Naam van 3e tegenstander mag<byte value="xd"/>
niet meer dan 12 tekens hebben!</translation>
    </message>
    <message>
        <source>Skilllevel is invalid!</source>
        <extracomment>The opponents&apos; level (Easy, Medium, Hard or Expert) is not one the game knows.</extracomment>
        <translation>Niveau is ongeldig!</translation>
    </message>
    <message>
        <source>Invalid SkillLevel</source>
        <translation>Ongeldig niveau</translation>
    </message>
    <message>
        <source>Do you wish to change the user<byte value="xd"/>
name %1 -&gt; %2?<byte value="xd"/>
<byte value="xd"/>
Note: To add a NEW user select<byte value="xd"/>
%3 from the user list.</source>
        <extracomment>%1 is the user&apos;s name, %2 the name typed over it, %3 the user list&apos;s entry for a new user (&quot;&lt;New User&gt;&quot;).</extracomment>
        <translation>Wil je de gebruikersnaam<byte value="xd"/>
%1 -&gt; %2 wijzigen?<byte value="xd"/>
<byte value="xd"/>
Let op: voor een NIEUWE gebruiker kies je<byte value="xd"/>
%3 in de gebruikerslijst.</translation>
    </message>
    <message>
        <source>User Name has changed...</source>
        <translation>Gebruikersnaam is gewijzigd...</translation>
    </message>
    <message>
        <source>The new user cannot be added:<byte value="xd"/>
the database gave no user id!</source>
        <translation>De nieuwe gebruiker kan niet worden toegevoegd:<byte value="xd"/>
de database gaf geen gebruikers-id!</translation>
    </message>
</context>
<context>
    <name>UserWidgets</name>
    <message>
        <source>&lt;New User&gt;</source>
        <extracomment>The entry of the user lists that adds a new user, typed over with the new name. Keep the angle brackets: they tell it from a user&apos;s name.</extracomment>
        <translation>&lt;Nieuwe gebruiker&gt;</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Speler 3</translation>
    </message>
</context>
</TS>
