<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Seven&quot;), %2 its suit (&quot;Hearts&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Thinking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No card to lay: pay the pot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: your only card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: wins %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseAccess</name>
    <message>
        <source>Fatal Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or the default database...<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sevens cannot operate unless it has<byte value="xd"/>
access to the database file MoxBil.mdb!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to the default database...<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>MOX BIL! Sevens</source>
        <extracomment>The game&apos;s name in the desktop&apos;s menus. Keep &quot;MOX BIL!&quot;; use your language&apos;s own name for the game of Sevens if it has one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Game</source>
        <extracomment>What kind of program this is, in the desktop&apos;s menus.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the card game of Sevens against three computer opponents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cards;sevens;fan tan;domino;</source>
        <extracomment>Words a player may search the desktop&apos;s menus with, each ended by a semicolon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card game of Sevens against three computer opponents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The traditional card game of Sevens: you against three computer opponents at one table. The holder of the Seven of Hearts opens each hand; after that a player lays a Seven, or a card one rank below or above the run of its suit already on the table. A player who cannot lay a card pays into the pot, and the first to empty the hand takes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money and a pot: everyone starts with $200 and antes each hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four hands a game, or fewer when someone&apos;s money is gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponents at four levels of play, from Easy to Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound, and animated plays at the speed you choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users with their own statistics, and a top-ten list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table in the middle of a hand</source>
        <extracomment>The caption of the software centre&apos;s picture of the game.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FSevens</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest a &amp;Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play My Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit Sevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send Score...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top Ten List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Users...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change User...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Your Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Sound &amp;On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Sound &amp;Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Animals On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn A&amp;nimals Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Animation Speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four-&amp;Colour Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The Options submenu that lists the languages the game can speak.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language menu: the language the desktop is set to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to &amp;Contact Us...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Sevens...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Distributing Sevens...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Loading Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill Level: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s Stats...</source>
        <extracomment>The Users menu&apos;s entry that shows the statistics of the user %1 (the name in capitals).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to exit Sevens?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game you left could not be read (%1) and was discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue the game you left?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>How to Play:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sevens is a fun, challenging and yet easy to learn game!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Rules:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player with the &quot;Seven of Hearts&quot; starts the hand.  When it is your turn you can play any card which is adjacent (above or below) a card that is already played (or) you can play a &quot;Seven&quot; to open up another suit.  If you cannot play then you have to &quot;Pay the Pot&quot;.  The first player to play all of their cards wins the pot.  There are four hands within a game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each player starts with $200 and then &quot;Pays the Pot&quot; $5 at the beginning of each hand. (automatic)  If you cannot play a card when it is your turn then you have to &quot;Pay the Pot&quot; $5.  At the end of each hand, you  pay the pot an addtional $5 for each card you have left. (automatic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Strategy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The basic strategy of Sevens is to block your opponents from playing, while getting your own cards out.   Here are some guidelines to follow...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The BEST card to play is one that leads to one of your other cards of the SAME suit.  You need your opponents to play the cards in between BEFORE you can play your 2nd card, so the sooner you get the 1st card out the better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you do not have any cards to play that lead to other cards then the NEXT best card to play is the one that is the farthest from seven.  ( king - high /  ace - low )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s settings and database: the system names no data folder for this user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the game&apos;s settings and database: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>To play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s money: $%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s cards left: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 paid the pot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has not played yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 played the %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Ini File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ini Save Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SevensGame</name>
    <message>
        <source>%1 - Level 1 (1st Hand)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Level 1 (2nd Hand)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Level 1 (3rd Hand)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Level 1 (4th Hand)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SevensTable</name>
    <message>
        <source>Card table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay the pot when you have no card to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay Pot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Games!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pot: $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In your hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Error accessing database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 not found!<byte value="xd"/>
Loading SEVENS using defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sevens Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or application database file...<byte value="xd"/>
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing Sevens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to database file...<byte value="xd"/>
%2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
