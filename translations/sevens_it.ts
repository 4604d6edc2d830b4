<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dieci</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Seven&quot;), %2 its suit (&quot;Hearts&quot;).</extracomment>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Thinking...</source>
        <translation>Sto pensando...</translation>
    </message>
    <message>
        <source>No card to lay: pay the pot.</source>
        <translation>Nessuna carta da giocare: paga il piatto.</translation>
    </message>
    <message>
        <source>%1: your only card.</source>
        <translation>%1: la tua unica carta.</translation>
    </message>
    <message>
        <source>%1: wins %2%</source>
        <translation>%1: %2% di vittorie</translation>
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
        <translation>Errore irreversibile</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens</source>
        <translation>Impossibile trovare il database attuale...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Chiusura di Domino</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or the default database...<byte value="xd"/>
%2</source>
        <translation>Impossibile trovare il database attuale...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
né il database predefinito...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Sevens cannot operate unless it has<byte value="xd"/>
access to the database file MoxBil.mdb!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>Domino non può funzionare senza<byte value="xd"/>
accesso al file di database MoxBil.mdb!<byte value="xd"/>
<byte value="xd"/>
Chiusura di Domino.</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to the default database...<byte value="xd"/>
%2</source>
        <translation>Impossibile trovare il database attuale...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Passaggio al database predefinito...<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>MOX BIL! Sevens</source>
        <extracomment>The game&apos;s name in the desktop&apos;s menus. Keep &quot;MOX BIL!&quot;; use your language&apos;s own name for the game of Sevens if it has one.</extracomment>
        <translation>MOX BIL! Domino</translation>
    </message>
    <message>
        <source>Card Game</source>
        <extracomment>What kind of program this is, in the desktop&apos;s menus.</extracomment>
        <translation>Gioco di carte</translation>
    </message>
    <message>
        <source>Play the card game of Sevens against three computer opponents</source>
        <translation>Gioca a Domino con le carte contro tre avversari controllati dal computer</translation>
    </message>
    <message>
        <source>cards;sevens;fan tan;domino;</source>
        <extracomment>Words a player may search the desktop&apos;s menus with, each ended by a semicolon.</extracomment>
        <translation>carte;domino;sette;fan tan;gioco di carte;sevens;</translation>
    </message>
    <message>
        <source>The card game of Sevens against three computer opponents</source>
        <translation>Il Domino con le carte contro tre avversari controllati dal computer</translation>
    </message>
    <message>
        <source>The traditional card game of Sevens: you against three computer opponents at one table. The holder of the Seven of Hearts opens each hand; after that a player lays a Seven, or a card one rank below or above the run of its suit already on the table. A player who cannot lay a card pays into the pot, and the first to empty the hand takes it.</source>
        <translation>Il tradizionale gioco di carte del Domino: tu contro tre avversari controllati dal computer, allo stesso tavolo. Chi ha il Sette di cuori apre ogni mano; poi si gioca un Sette, oppure una carta immediatamente sotto o sopra la sequenza del suo seme già presente sul tavolo. Chi non può giocare una carta paga nel piatto, e il primo che resta senza carte se lo aggiudica.</translation>
    </message>
    <message>
        <source>Money and a pot: everyone starts with $200 and antes each hand</source>
        <translation>Soldi e piatto: ognuno parte con $200 e versa una posta a ogni mano</translation>
    </message>
    <message>
        <source>Four hands a game, or fewer when someone&apos;s money is gone</source>
        <translation>Quattro mani per partita, o meno se qualcuno resta senza soldi</translation>
    </message>
    <message>
        <source>Opponents at four levels of play, from Easy to Expert</source>
        <translation>Avversari a quattro livelli di difficoltà, da Facile a Esperto</translation>
    </message>
    <message>
        <source>Sound, and animated plays at the speed you choose</source>
        <translation>Suoni e giocate animate alla velocità che preferisci</translation>
    </message>
    <message>
        <source>Users with their own statistics, and a top-ten list</source>
        <translation>Utenti con statistiche personali e una classifica Top Ten</translation>
    </message>
    <message>
        <source>The table in the middle of a hand</source>
        <extracomment>The caption of the software centre&apos;s picture of the game.</extracomment>
        <translation>Il tavolo a metà di una mano</translation>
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
        <translation>Informazioni su %1...</translation>
    </message>
    <message>
        <source>was written by</source>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;.</extracomment>
        <translation>è stato scritto da</translation>
    </message>
    <message>
        <source>for</source>
        <comment>written for the maker</comment>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;: the author wrote the game for the maker.</extracomment>
        <translation>per</translation>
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
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <extracomment>The title of the window in which the player sets how fast the opponents&apos; cards travel to the table.</extracomment>
        <translation>Velocità dell&apos;animazione</translation>
    </message>
    <message>
        <source>Use the scollbar below to adjust the speed your opponents cards are played.</source>
        <extracomment>Above the bar that sets the speed: &quot;scollbar&quot; is the scroll bar.</extracomment>
        <translation>Usa la barra qui sotto per regolare la velocità di gioco degli avversari.</translation>
    </message>
    <message>
        <source>Slowest</source>
        <extracomment>Under the left end of the speed bar: the slowest the opponents&apos; cards travel.</extracomment>
        <translation>Più lenta</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>speed</comment>
        <extracomment>Under the middle of the speed bar: the speed the game starts with.</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fastest</source>
        <extracomment>Under the right end of the speed bar: the fastest the opponents&apos; cards travel.</extracomment>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>Slowest at %1, fastest at %2</source>
        <extracomment>What a screen reader says of the speed bar: the value at its slowest (%1) and fastest (%2) end.</extracomment>
        <translation>Più lenta a %1, più veloce a %2</translation>
    </message>
</context>
<context>
    <name>FContact</name>
    <message>
        <source>Contacting %1</source>
        <extracomment>The title of the window with the maker&apos;s addresses; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Come contattare %1</translation>
    </message>
    <message>
        <source>You can always contact us.  We welcome your </source>
        <extracomment>The first of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot; Above the maker&apos;s postal, web and e-mail addresses.</extracomment>
        <translation>Contattaci quando vuoi: accogliamo con piacere </translation>
    </message>
    <message>
        <source>your comments and suggestions.</source>
        <extracomment>The second of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot;</extracomment>
        <translation>i tuoi commenti e suggerimenti.</translation>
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
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>Add BIL! Seven&apos;s Icon to Desktop</source>
        <extracomment>The title of the window that offers to put the game&apos;s icon (a shortcut that starts the game) on the desktop. &quot;BIL! Seven&apos;s&quot; is the program&apos;s name, shortened: keep it as it is.</extracomment>
        <translation>Aggiungi l&apos;icona di BIL! Seven&apos;s al desktop</translation>
    </message>
    <message>
        <source>We were wondering?</source>
        <extracomment>The heading of the offer to put the game&apos;s icon on the desktop.</extracomment>
        <translation>Una piccola domanda...</translation>
    </message>
    <message>
        <source>We couldn&apos;t find an icon for MOX</source>
        <extracomment>Two lines that read as one sentence: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>Non abbiamo trovato un&apos;icona di MOX</translation>
    </message>
    <message>
        <source>BIL! Sevens on your desktop.</source>
        <extracomment>The second of two lines: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>BIL! Sevens sul tuo desktop.</translation>
    </message>
    <message>
        <source>Would you like to add one now?</source>
        <extracomment>Answered by the buttons Yes and No: one means an icon on the desktop that starts the game.</extracomment>
        <translation>Vuoi aggiungerne una ora?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>FDistribute</name>
    <message>
        <source>Share %1</source>
        <extracomment>The heading of the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>Condividi %1</translation>
    </message>
    <message>
        <source>You are welcome to give copies of this edition of %1 to your friends, to put it on a web site or a bulletin board, or to include it in a shareware collection, as long as:

• every file goes along, unchanged;
• nothing is charged for the game itself;
• %2 is named as its maker.

For a disk or CD collection sold for more than the cost of the media, please ask us first.</source>
        <extracomment>The terms for passing the game on, written under &quot;Share MOX BIL! Sevens&quot;. %1 is the program&apos;s name, MOX BIL! Sevens; %2 the maker&apos;s name, Fennick Software. Keep the line breaks and the bullets (•).</extracomment>
        <translation>Puoi dare copie di questa edizione di %1 ai tuoi amici, pubblicarla su un sito web o in una bacheca elettronica, o includerla in una raccolta shareware, a condizione che:

• siano inclusi tutti i file, senza modifiche;
• non si chieda alcun compenso per il gioco in sé;
• il produttore, %2, sia citato.

Per una raccolta su disco o CD venduta a più del costo del supporto, chiedici prima il permesso.</translation>
    </message>
    <message>
        <source>Distributing %1</source>
        <extracomment>The title of the window with the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>Distribuzione di %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>FGameOver</name>
    <message>
        <source>%1 - Game Over</source>
        <extracomment>The title of the window at the end of a game; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - Fine partita</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money: the first place.</extracomment>
        <translation>Vincitore:</translation>
    </message>
    <message>
        <source>2nd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>2° posto:</translation>
    </message>
    <message>
        <source>3rd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>3° posto:</translation>
    </message>
    <message>
        <source>4th Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>4° posto:</translation>
    </message>
    <message>
        <source>You had help this game, so it stays out of the top ten.</source>
        <extracomment>Shown at the end of a game in which the player asked for suggestions: its score does not enter the top ten list.</extracomment>
        <translation>In questa partita hai ricevuto aiuto, quindi resta fuori dalla Top Ten.</translation>
    </message>
    <message>
        <source>Play another game?</source>
        <extracomment>Answered by the buttons Yes, No and New User...</extracomment>
        <translation>Vuoi giocare un&apos;altra partita?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;New User...</source>
        <extracomment>The third answer to &quot;Play another game?&quot;: another game, played by another user.</extracomment>
        <translation>Nuovo &amp;utente...</translation>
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
        <translation>Fine della mano - Classifica attuale</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>Followed by the name of the player who won the hand just played.</extracomment>
        <translation>Vincitore:</translation>
    </message>
    <message>
        <source>Total Pot:</source>
        <extracomment>Followed by the money the hand&apos;s winner takes. The pot is the money in the middle of the table.</extracomment>
        <translation>Piatto totale:</translation>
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
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <source>Well Done!!!</source>
        <translation>Ben fatto!!!</translation>
    </message>
    <message>
        <source>You have an excellent score!</source>
        <translation>Hai ottenuto un punteggio eccellente!</translation>
    </message>
    <message>
        <source>You should email it to us and</source>
        <extracomment>Three lines that read as one sentence: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>Inviacelo via e-mail e potresti</translation>
    </message>
    <message>
        <source>you may be on our next month&apos;s</source>
        <extracomment>The second of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>comparire nella classifica Top Ten</translation>
    </message>
    <message>
        <source>International TopTen List.</source>
        <extracomment>The last of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>internazionale del mese prossimo.</translation>
    </message>
    <message>
        <source>See &quot;File | Send Score&quot; for info.</source>
        <extracomment>&quot;File | Send Score&quot; is the menu entry Send Score... of the main window&apos;s File menu: use the same words as those menus.</extracomment>
        <translation>Per informazioni vedi &quot;File | Invia punteggio&quot;.</translation>
    </message>
</context>
<context>
    <name>FHostTable</name>
    <message>
        <source>Host a Table</source>
        <translation>Ospita un tavolo</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Table code:</source>
        <translation>Codice del tavolo:</translation>
    </message>
    <message>
        <source>Left seat:</source>
        <translation>Posto a sinistra:</translation>
    </message>
    <message>
        <source>Top seat:</source>
        <translation>Posto in alto:</translation>
    </message>
    <message>
        <source>Right seat:</source>
        <translation>Posto a destra:</translation>
    </message>
    <message>
        <source>Guests join with File, Join a Table. Seats nobody takes are played by the computer.</source>
        <translation>Gli ospiti si uniscono tramite &quot;File | Unisciti a un tavolo&quot;. Il computer prende i posti che nessuno occupa.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>A seat of the hosted table that no guest has taken.</extracomment>
        <translation>il computer</translation>
    </message>
</context>
<context>
    <name>FJoinTable</name>
    <message>
        <source>Join a Table</source>
        <translation>Unisciti a un tavolo</translation>
    </message>
    <message>
        <source>as the host&apos;s window shows it</source>
        <extracomment>Shown in the empty address box: what the host&apos;s window shows goes here.</extracomment>
        <translation>come appare nella finestra di chi ospita</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Indirizzo:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <source>Table &amp;code:</source>
        <translation>&amp;Codice del tavolo:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unisciti</translation>
    </message>
    <message>
        <source>Enter the address of the host&apos;s computer.</source>
        <translation>Inserisci l&apos;indirizzo del computer di chi ospita il tavolo.</translation>
    </message>
    <message>
        <source>The table code is six digits.</source>
        <translation>Il codice del tavolo è di sei cifre.</translation>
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
        <translation>Non puoi giocare questa carta! </translation>
    </message>
    <message>
        <source>You do not have any cards</source>
        <extracomment>A rule hint over two lines: &quot;You do not have any cards / to play, so pay the pot!&quot;</extracomment>
        <translation>Non hai nessuna carta</translation>
    </message>
    <message>
        <source>to play, so pay the pot!</source>
        <extracomment>The second line of &quot;You do not have any cards / to play, so pay the pot!&quot;. The pot is the money in the middle of the table: a player who cannot lay a card pays into it.</extracomment>
        <translation>da giocare: paga il piatto!</translation>
    </message>
    <message>
        <source>You cannot play this card!</source>
        <extracomment>A rule hint shown when the card clicked may not be played.</extracomment>
        <translation>Non puoi giocare questa carta!</translation>
    </message>
    <message>
        <source>You MUST play the</source>
        <extracomment>A rule hint over two lines: &quot;You MUST play the / Seven of Hearts!&quot;; the second line is the card&apos;s name.</extracomment>
        <translation>DEVI giocare:</translation>
    </message>
    <message>
        <source>You can play the</source>
        <extracomment>A rule hint over two lines: &quot;You can play the / Eight of Hearts!&quot;; the second line is the one card the player can play.</extracomment>
        <translation>Puoi giocare:</translation>
    </message>
    <message>
        <source>You have several</source>
        <extracomment>A rule hint over two lines: &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>Hai diverse carte</translation>
    </message>
    <message>
        <source>cards you can play!</source>
        <extracomment>The second line of &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>che puoi giocare!</translation>
    </message>
</context>
<context>
    <name>FSendScore</name>
    <message>
        <source>%1 copied to %2.<byte value="xd"/>
<byte value="xd"/>
Send as attachment to your email.</source>
        <extracomment>The copy of the game&apos;s database for e-mailing is made. %1 is the file&apos;s name, MoxBil.mdb; %2 the folder it was copied to.</extracomment>
        <translation>%1 copiato in %2.<byte value="xd"/>
<byte value="xd"/>
Invialo come allegato alla tua e-mail.</translation>
    </message>
    <message>
        <source>File Successfully Copied</source>
        <translation>File copiato correttamente</translation>
    </message>
    <message>
        <source>Unable to copy database file...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
To destination directory...<byte value="xd"/>
%2</source>
        <extracomment>The copy of the game&apos;s database for e-mailing failed. %1 is the database file&apos;s path; %2 the folder it was to be copied to.</extracomment>
        <translation>Impossibile copiare il file di database...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
nella cartella di destinazione...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Copy Database File</source>
        <translation>Copia del file di database</translation>
    </message>
    <message>
        <source>Submitting a Top Score...</source>
        <extracomment>The title of the window that says how to send a top score to the maker.</extracomment>
        <translation>Invio di un punteggio record...</translation>
    </message>
    <message>
        <source>Email your score to %1.</source>
        <extracomment>%1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Invia il tuo punteggio via e-mail a %1.</translation>
    </message>
    <message>
        <source>If you are in the Top Ten scores received</source>
        <extracomment>Three lines that read as one sentence: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>Se il tuo punteggio è tra i dieci migliori ricevuti</translation>
    </message>
    <message>
        <source>for that month, you will be listed in our</source>
        <extracomment>The second of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>in quel mese, comparirai nella nostra</translation>
    </message>
    <message>
        <source>International Top Ten List.</source>
        <extracomment>The last of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>classifica Top Ten internazionale.</translation>
    </message>
    <message>
        <source>Send your email to:</source>
        <extracomment>Followed by the maker&apos;s e-mail address for scores.</extracomment>
        <translation>Invia la tua e-mail a:</translation>
    </message>
    <message>
        <source>and include the following:</source>
        <extracomment>Under the e-mail address: what the e-mail is to say, a numbered list.</extracomment>
        <translation>indicando quanto segue:</translation>
    </message>
    <message>
        <source>1) Your name</source>
        <extracomment>An item of what the e-mail is to say: the player&apos;s real name.</extracomment>
        <translation>1) Il tuo nome</translation>
    </message>
    <message>
        <source>2) City / State / Country</source>
        <extracomment>An item of what the e-mail is to say: where the player lives.</extracomment>
        <translation>2) Città / Regione / Paese</translation>
    </message>
    <message>
        <source>3) Your player name (eg. Batman)</source>
        <extracomment>An item of what the e-mail is to say: the name the player plays under in the game. Batman is only an example of such a name.</extracomment>
        <translation>3) Il tuo nome di gioco (es. Batman)</translation>
    </message>
    <message>
        <source>4) Your score</source>
        <extracomment>An item of what the e-mail is to say.</extracomment>
        <translation>4) Il tuo punteggio</translation>
    </message>
    <message>
        <source>please attach the file &quot;%1&quot; to verify score.</source>
        <extracomment>%1 is the game&apos;s database file, MoxBil.mdb, which the e-mail is to carry.</extracomment>
        <translation>allega il file &quot;%1&quot; per la verifica del punteggio.</translation>
    </message>
    <message>
        <source>Copy %1 to... </source>
        <extracomment>The start of a button&apos;s text: the folder the file is copied to follows it. %1 is the game&apos;s database file, MoxBil.mdb.</extracomment>
        <translation>Copia %1 in... </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>FSevens</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Suggest a &amp;Card</source>
        <translation>&amp;Suggerisci una carta</translation>
    </message>
    <message>
        <source>&amp;Play My Hand</source>
        <translation>&amp;Gioca per me</translation>
    </message>
    <message>
        <source>&amp;Exit Sevens</source>
        <translation>&amp;Esci da Domino</translation>
    </message>
    <message>
        <source>&amp;Send Score...</source>
        <translation>&amp;Invia punteggio...</translation>
    </message>
    <message>
        <source>&amp;Top Ten List...</source>
        <translation>&amp;Classifica Top Ten...</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Utenti</translation>
    </message>
    <message>
        <source>&amp;Edit Users...</source>
        <translation>&amp;Modifica utenti...</translation>
    </message>
    <message>
        <source>&amp;Change User...</source>
        <translation>&amp;Cambia utente...</translation>
    </message>
    <message>
        <source>&amp;Your Statistics...</source>
        <translation>Le tue &amp;statistiche...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Turn Sound &amp;On</source>
        <translation>Attiva &amp;suono</translation>
    </message>
    <message>
        <source>Turn Sound &amp;Off</source>
        <translation>Disattiva &amp;suono</translation>
    </message>
    <message>
        <source>Turn &amp;Animals On</source>
        <translation>Attiva &amp;animali</translation>
    </message>
    <message>
        <source>Turn A&amp;nimals Off</source>
        <translation>Disattiva &amp;animali</translation>
    </message>
    <message>
        <source>&amp;Animation Speed...</source>
        <translation>&amp;Velocità dell&apos;animazione...</translation>
    </message>
    <message>
        <source>Four-&amp;Colour Deck</source>
        <translation>Mazzo a &amp;quattro colori</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The Options submenu that lists the languages the game can speak.</extracomment>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language menu: the language the desktop is set to.</extracomment>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Schermo &amp;intero</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>Come si &amp;gioca...</translation>
    </message>
    <message>
        <source>How to &amp;Contact Us...</source>
        <translation>Come &amp;contattarci...</translation>
    </message>
    <message>
        <source>&amp;About Sevens...</source>
        <translation>&amp;Informazioni su Domino...</translation>
    </message>
    <message>
        <source>&amp;Distributing Sevens...</source>
        <translation>&amp;Distribuzione di Domino...</translation>
    </message>
    <message>
        <source>Error Loading Program</source>
        <translation>Errore durante il caricamento del programma</translation>
    </message>
    <message>
        <source>Skill Level: %1</source>
        <translation>Livello di difficoltà: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Stats...</source>
        <extracomment>The Users menu&apos;s entry that shows the statistics of the user %1 (the name in capitals).</extracomment>
        <translation>Statistiche di %1...</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit Sevens?</source>
        <translation>Vuoi davvero uscire da Domino?</translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1</source>
        <translation>Impossibile conservare la partita in corso: %1</translation>
    </message>
    <message>
        <source>The game you left could not be read (%1) and was discarded.</source>
        <translation>Impossibile leggere la partita interrotta (%1): è stata scartata.</translation>
    </message>
    <message>
        <source>Continue the game you left?</source>
        <translation>Vuoi continuare la partita interrotta?</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>&amp;Ospita un tavolo...</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>&amp;Unisciti a un tavolo...</translation>
    </message>
</context>
<context>
    <name>FTopTen</name>
    <message>
        <source>%1 - Top Ten List</source>
        <extracomment>The title of the list of the ten best scores; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - Classifica Top Ten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>empty the top ten list</comment>
        <extracomment>The button that empties the top ten list, after asking.</extracomment>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>Are you sure that you want<byte value="xd"/>
to clear the top ten list?</source>
        <extracomment>The question the button Clear asks before it empties the list; the line break keeps the box narrow.</extracomment>
        <translation>Vuoi davvero svuotare<byte value="xd"/>
la classifica Top Ten?</translation>
    </message>
    <message>
        <source>Top Ten List</source>
        <extracomment>The title of the box that asks whether to clear the list of the ten best scores.</extracomment>
        <translation>Classifica Top Ten</translation>
    </message>
</context>
<context>
    <name>FUserEdit</name>
    <message>
        <source>Delete User</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Add, Edit or Delete Users...</source>
        <translation>Aggiungi, modifica o elimina utenti...</translation>
    </message>
    <message>
        <source>Select User:</source>
        <translation>Seleziona utente:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>1° avversario:</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>2° avversario:</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>3° avversario:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Select User</source>
        <translation>Seleziona utente</translation>
    </message>
    <message>
        <source>User record saved!</source>
        <translation>Dati utente salvati!</translation>
    </message>
    <message>
        <source>Saving User Information</source>
        <translation>Salvataggio dati utente</translation>
    </message>
    <message>
        <source>The user record could not be saved!</source>
        <translation>Impossibile salvare i dati dell&apos;utente!</translation>
    </message>
    <message>
        <source>Update Database</source>
        <translation>Aggiornamento database</translation>
    </message>
    <message>
        <source>You cannot delete yourself<byte value="xd"/>
since you are the current user!</source>
        <translation>Non puoi eliminare te stesso<byte value="xd"/>
perché sei l&apos;utente attuale!</translation>
    </message>
    <message>
        <source>Do you wish to delete<byte value="xd"/>
%1 as a user?</source>
        <extracomment>%1 is the user&apos;s name.</extracomment>
        <translation>Vuoi eliminare l&apos;utente<byte value="xd"/>
%1?</translation>
    </message>
</context>
<context>
    <name>FUserName</name>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Your first name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>1° avversario:</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>2° avversario:</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>3° avversario:</translation>
    </message>
    <message>
        <source>Skill Level:</source>
        <extracomment>The level the opponents play: Easy, Medium, Hard or Expert.</extracomment>
        <translation>Livello di difficoltà:</translation>
    </message>
</context>
<context>
    <name>FUserStats</name>
    <message>
        <source>%1&apos;s Statistics...</source>
        <extracomment>The window&apos;s caption: %1 is the user&apos;s name.</extracomment>
        <translation>Statistiche di %1...</translation>
    </message>
    <message>
        <source>Your statistics as of today are...</source>
        <translation>Le tue statistiche a oggi sono...</translation>
    </message>
    <message>
        <source>Total Winnings...</source>
        <translation>Vincite totali...</translation>
    </message>
    <message>
        <source>Total Games Played...</source>
        <translation>Partite giocate totali...</translation>
    </message>
    <message>
        <source>Average Winnings per Game...</source>
        <translation>Vincita media per partita...</translation>
    </message>
    <message>
        <source>At any time you can reset your Total Winnings and  </source>
        <extracomment>The first of two lines that make one sentence; the next begins &quot;&amp; Total Games Played&quot;.</extracomment>
        <translation>In qualsiasi momento puoi riportare le Vincite totali  </translation>
    </message>
    <message>
        <source>&amp; Total Games Played to ZERO and start over.</source>
        <extracomment>The second line of the sentence; its &quot;&amp;&quot; reads as &quot;and&quot; (it is no access key).</extracomment>
        <translation>&amp; Partite giocate totali a ZERO e ricominciare da capo.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Starts the user&apos;s totals again from zero.</extracomment>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Are you sure that you wish to reset your totals?</source>
        <translation>Vuoi davvero azzerare i tuoi totali?</translation>
    </message>
</context>
<context>
    <name>FWantMore</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Want More?...</source>
        <extracomment>The title of the window that offers the full edition of the game.</extracomment>
        <translation>Vuoi di più?...</translation>
    </message>
    <message>
        <source>Want More?</source>
        <extracomment>The heading of the offer of the full edition.</extracomment>
        <translation>Vuoi di più?</translation>
    </message>
    <message>
        <source>Get the full edition, &quot;%1&quot;, from %2!</source>
        <extracomment>%1 is the full edition&apos;s name, Vantrel; %2 the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Richiedi l&apos;edizione completa, &quot;%1&quot;, a %2!</translation>
    </message>
    <message>
        <source>It gives you everything in this game, and:</source>
        <extracomment>Followed by a numbered list of what the full edition adds.</extracomment>
        <translation>Offre tutto ciò che c&apos;è in questo gioco, e in più:</translation>
    </message>
    <message>
        <source>2) Four levels of play (different backgrnds)</source>
        <extracomment>An item of the list of what the full edition adds; &quot;backgrnds&quot; is &quot;backgrounds&quot;, shortened to fit the line: each level has a background of its own.</extracomment>
        <translation>2) Quattro livelli di difficoltà (sfondi diversi)</translation>
    </message>
    <message>
        <source>3) The ability to share the Player&apos;s List and</source>
        <extracomment>An item of the list of what the full edition adds, over two lines: &quot;3) The ability to share the Player&apos;s List and / Top Ten List on a network server.&quot;</extracomment>
        <translation>3) La possibilità di condividere l&apos;elenco giocatori e</translation>
    </message>
    <message>
        <source>     Top Ten List on a network server.</source>
        <extracomment>The second line of item 3, indented to stand under its first line&apos;s text.</extracomment>
        <translation>     la classifica Top Ten su un server di rete.</translation>
    </message>
    <message>
        <source>Visit the web page</source>
        <extracomment>What a screen reader calls the globe button that opens the maker&apos;s web page.</extracomment>
        <translation>Visita la pagina web</translation>
    </message>
</context>
<context>
    <name>GuestTable</name>
    <message>
        <source>The table plays by version %1 of the table&apos;s messages, and this program by version %2.</source>
        <translation>Il tavolo usa la versione %1 del formato dei messaggi, questo programma la versione %2.</translation>
    </message>
    <message>
        <source>That is not the table&apos;s code.</source>
        <translation>Questo non è il codice del tavolo.</translation>
    </message>
    <message>
        <source>Too many wrong codes: try again in %1 seconds.</source>
        <translation>Troppi codici errati: riprova tra %1 secondi.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>Il tavolo è al completo.</translation>
    </message>
    <message>
        <source>The host ended the connection: too many messages.</source>
        <translation>Chi ospita il tavolo ha chiuso la connessione: troppi messaggi.</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>Il tavolo è stato chiuso da chi lo ospitava.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>How to Play:</source>
        <translation>Come si gioca:</translation>
    </message>
    <message>
        <source>Sevens is a fun, challenging and yet easy to learn game!!!</source>
        <translation>Il Domino è divertente, stimolante e facile da imparare!!!</translation>
    </message>
    <message>
        <source>The Rules:</source>
        <translation>Le regole:</translation>
    </message>
    <message>
        <source>The player with the &quot;Seven of Hearts&quot; starts the hand.  When it is your turn you can play any card which is adjacent (above or below) a card that is already played (or) you can play a &quot;Seven&quot; to open up another suit.  If you cannot play then you have to &quot;Pay the Pot&quot;.  The first player to play all of their cards wins the pot.  There are four hands within a game.</source>
        <translation>Il giocatore con il &quot;Sette di cuori&quot; inizia la mano.  Al tuo turno puoi giocare una carta adiacente (sopra o sotto) a una carta già giocata, oppure un &quot;Sette&quot; per aprire un altro seme.  Se non puoi giocare, devi &quot;pagare il piatto&quot;.  Il primo giocatore che gioca tutte le sue carte vince il piatto.  Una partita è composta da quattro mani.</translation>
    </message>
    <message>
        <source>The Pot:</source>
        <translation>Il piatto:</translation>
    </message>
    <message>
        <source>Each player starts with $200 and then &quot;Pays the Pot&quot; $5 at the beginning of each hand. (automatic)  If you cannot play a card when it is your turn then you have to &quot;Pay the Pot&quot; $5.  At the end of each hand, you  pay the pot an addtional $5 for each card you have left. (automatic)</source>
        <translation>Ogni giocatore parte con $200 e all&apos;inizio di ogni mano versa $5 nel piatto (in automatico).  Se al tuo turno non puoi giocare una carta, devi &quot;pagare il piatto&quot;: $5.  Alla fine di ogni mano versi nel piatto altri $5 per ogni carta che ti resta (in automatico).</translation>
    </message>
    <message>
        <source>The Strategy:</source>
        <translation>La strategia:</translation>
    </message>
    <message>
        <source>The basic strategy of Sevens is to block your opponents from playing, while getting your own cards out.   Here are some guidelines to follow...</source>
        <translation>La strategia di base del Domino è impedire agli avversari di giocare, liberandoti intanto delle tue carte.   Ecco alcuni consigli da seguire...</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>The BEST card to play is one that leads to one of your other cards of the SAME suit.  You need your opponents to play the cards in between BEFORE you can play your 2nd card, so the sooner you get the 1st card out the better.</source>
        <translation>La carta MIGLIORE da giocare è quella che apre la strada a un&apos;altra tua carta dello STESSO seme.  Gli avversari devono giocare le carte intermedie PRIMA che tu possa giocare la 2ª carta, quindi prima giochi la 1ª carta, meglio è.</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>If you do not have any cards to play that lead to other cards then the NEXT best card to play is the one that is the farthest from seven.  ( king - high /  ace - low )</source>
        <translation>Se non hai carte da giocare che aprano la strada ad altre tue carte, la SECONDA scelta migliore è la carta più lontana dal sette.  ( re - alta /  asso - bassa )</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>MakerInfo</name>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <extracomment>The copyright line of the About window; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Copyright (c) %1. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Each month the top score wins a MOX BIL! prize.</source>
        <extracomment>&quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>Ogni mese il miglior punteggio vince un premio MOX BIL!</translation>
    </message>
    <message>
        <source>Each month the top score</source>
        <extracomment>The first of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>Ogni mese il miglior punteggio</translation>
    </message>
    <message>
        <source>wins a MOX BIL! prize.</source>
        <extracomment>The second of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;. &quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>vince un premio MOX BIL!</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <extracomment>The last of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>Buona fortuna!</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>This window hosts a table: it cannot join another at the same time.</source>
        <translation>Questa finestra ospita un tavolo: non può unirsi a un altro nello stesso momento.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>Impossibile copiare %1 in %2: %3.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s settings and database: the system names no data folder for this user.</source>
        <translation>Impossibile conservare le impostazioni e il database del gioco: il sistema non indica alcuna cartella dati per questo utente.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the game&apos;s settings and database: %2.</source>
        <translation>Impossibile creare la cartella %1 per le impostazioni e il database del gioco: %2.</translation>
    </message>
</context>
<context>
    <name>SeatPanel</name>
    <message>
        <source>To play</source>
        <extracomment>Said of the seat whose turn it is.</extracomment>
        <translation>Di turno</translation>
    </message>
    <message>
        <source>%1&apos;s money: $%2</source>
        <extracomment>%1 is a player&apos;s name, %2 their money in dollars.</extracomment>
        <translation>Soldi di %1: $%2</translation>
    </message>
    <message>
        <source>%1&apos;s cards left: %2</source>
        <translation>Carte rimaste a %1: %2</translation>
    </message>
    <message>
        <source>%1 paid the pot</source>
        <extracomment>%1 is a player&apos;s name: they had no card to play and paid into the pot.</extracomment>
        <translation>%1 ha pagato il piatto</translation>
    </message>
    <message>
        <source>%1 has not played yet</source>
        <translation>%1 non ha ancora giocato</translation>
    </message>
    <message>
        <source>%1 played the %2</source>
        <extracomment>%1 is a player&apos;s name, %2 a card&apos;s name (&quot;Seven of Hearts&quot;).</extracomment>
        <translation>%1 ha giocato: %2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Ini File</source>
        <translation>File INI</translation>
    </message>
    <message>
        <source>Ini Save Error</source>
        <translation>Errore di salvataggio del file INI</translation>
    </message>
</context>
<context>
    <name>SevensGame</name>
    <message>
        <source>%1 - Level 1 (1st Hand)</source>
        <translation>%1 - Livello 1 (1ª mano)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (2nd Hand)</source>
        <translation>%1 - Livello 1 (2ª mano)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (3rd Hand)</source>
        <translation>%1 - Livello 1 (3ª mano)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (4th Hand)</source>
        <translation>%1 - Livello 1 (4ª mano)</translation>
    </message>
</context>
<context>
    <name>SevensTable</name>
    <message>
        <source>Card table</source>
        <translation>Tavolo da gioco</translation>
    </message>
    <message>
        <source>Pay the pot when you have no card to play</source>
        <translation>Paga il piatto quando non hai carte da giocare</translation>
    </message>
    <message>
        <source>Pot: $%1</source>
        <extracomment>What a screen reader says of the money in the middle of the table: %1 is the amount in dollars.</extracomment>
        <translation>Piatto: $%1</translation>
    </message>
    <message>
        <source>In your hand</source>
        <extracomment>Where a card lies, as a screen reader says it after the card&apos;s name.</extracomment>
        <translation>In mano</translation>
    </message>
    <message>
        <source>On the table</source>
        <translation>Sul tavolo</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Error accessing database!</source>
        <translation>Errore di accesso al database!</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Errore del database</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 not found!<byte value="xd"/>
Loading SEVENS using defaults.</source>
        <translation>%1 non trovato!<byte value="xd"/>
Avvio di DOMINO con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The Sevens Game</source>
        <translation>Il gioco del Domino</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Errore irreversibile</translation>
    </message>
    <message>
        <source>Database Path</source>
        <translation>Percorso del database</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>Impossibile trovare il file di database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Chiusura di Domino.</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or application database file...<byte value="xd"/>
%2.</source>
        <translation>Impossibile trovare il file di database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
né il file di database dell&apos;applicazione...<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Closing Sevens.</source>
        <translation>Chiusura di Domino.</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to database file...<byte value="xd"/>
%2.</source>
        <translation>Impossibile trovare il file di database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Passaggio al file di database...<byte value="xd"/>
%2.</translation>
    </message>
</context>
<context>
    <name>TableClient</name>
    <message>
        <source>The table did not answer.</source>
        <translation>Il tavolo non ha risposto.</translation>
    </message>
    <message>
        <source>The table sent a message this program cannot read: %1</source>
        <translation>Il tavolo ha inviato un messaggio che questo programma non sa leggere: %1</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>La connessione con il tavolo si è interrotta.</translation>
    </message>
    <message>
        <source>The table could not be reached: %1</source>
        <translation>Impossibile raggiungere il tavolo: %1</translation>
    </message>
</context>
<context>
    <name>TableHost</name>
    <message>
        <source>The table cannot listen on port %1: %2</source>
        <translation>Il tavolo non può accettare connessioni sulla porta %1: %2</translation>
    </message>
</context>
<context>
    <name>TablePictures</name>
    <message>
        <source>Pay Pot</source>
        <extracomment>The button a player presses to pay $5 into the pot when no card can be played. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>Paga piatto</translation>
    </message>
    <message>
        <source>More Games!</source>
        <extracomment>The badge on the button that tells about the maker&apos;s other games. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>Altri giochi!</translation>
    </message>
</context>
<context>
    <name>UserInput</name>
    <message>
        <source>Invalid name</source>
        <translation>Nome non valido</translation>
    </message>
    <message>
        <source>User name cannot contain<byte value="xd"/>
control characters!</source>
        <translation>Il nome utente non può contenere<byte value="xd"/>
caratteri di controllo!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>Il nome del 1° avversario non può<byte value="xd"/>
contenere caratteri di controllo!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>Il nome del 2° avversario non può<byte value="xd"/>
contenere caratteri di controllo!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>Il nome del 3° avversario non può<byte value="xd"/>
contenere caratteri di controllo!</translation>
    </message>
    <message>
        <source>%1 is not a valid user name!</source>
        <extracomment>%1 is the name as typed (its first 12 characters).</extracomment>
        <translation>%1 non è un nome utente valido!</translation>
    </message>
    <message>
        <source>Invalid User Name</source>
        <translation>Nome utente non valido</translation>
    </message>
    <message>
        <source>User name cannot be blank!</source>
        <translation>Il nome utente non può essere vuoto!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be blank!</source>
        <translation>Il nome del 1° avversario non può essere vuoto!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be blank!</source>
        <translation>Il nome del 2° avversario non può essere vuoto!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be blank!</source>
        <translation>Il nome del 3° avversario non può essere vuoto!</translation>
    </message>
    <message>
        <source>User name cannot be more<byte value="xd"/>
than 12 characters!</source>
        <translation>Il nome utente non può superare<byte value="xd"/>
i 12 caratteri!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>Il nome del 1° avversario non può<byte value="xd"/>
superare i 12 caratteri!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>Il nome del 2° avversario non può<byte value="xd"/>
superare i 12 caratteri!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>Il nome del 3° avversario non può<byte value="xd"/>
superare i 12 caratteri!</translation>
    </message>
    <message>
        <source>Skilllevel is invalid!</source>
        <extracomment>The opponents&apos; level (Easy, Medium, Hard or Expert) is not one the game knows.</extracomment>
        <translation>Il livello di difficoltà non è valido!</translation>
    </message>
    <message>
        <source>Invalid SkillLevel</source>
        <translation>Livello di difficoltà non valido</translation>
    </message>
    <message>
        <source>Do you wish to change the user<byte value="xd"/>
name %1 -&gt; %2?<byte value="xd"/>
<byte value="xd"/>
Note: To add a NEW user select<byte value="xd"/>
%3 from the user list.</source>
        <extracomment>%1 is the user&apos;s name, %2 the name typed over it, %3 the user list&apos;s entry for a new user (&quot;&lt;New User&gt;&quot;).</extracomment>
        <translation>Vuoi cambiare il nome utente<byte value="xd"/>
%1 -&gt; %2?<byte value="xd"/>
<byte value="xd"/>
Nota: per aggiungere un NUOVO utente, seleziona<byte value="xd"/>
%3 dall&apos;elenco utenti.</translation>
    </message>
    <message>
        <source>User Name has changed...</source>
        <translation>Il nome utente è cambiato...</translation>
    </message>
    <message>
        <source>The new user cannot be added:<byte value="xd"/>
the database gave no user id!</source>
        <translation>Impossibile aggiungere il nuovo utente:<byte value="xd"/>
il database non ha fornito un ID utente!</translation>
    </message>
</context>
<context>
    <name>UserWidgets</name>
    <message>
        <source>&lt;New User&gt;</source>
        <extracomment>The entry of the user lists that adds a new user, typed over with the new name. Keep the angle brackets: they tell it from a user&apos;s name.</extracomment>
        <translation>&lt;Nuovo utente&gt;</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Giocatore 3</translation>
    </message>
</context>
</TS>
