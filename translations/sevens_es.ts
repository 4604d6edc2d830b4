<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Seven&quot;), %2 its suit (&quot;Hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
    <message>
        <source>No card to lay: pay the pot.</source>
        <translation>No tienes carta que jugar: paga al bote.</translation>
    </message>
    <message>
        <source>%1: your only card.</source>
        <translation>%1: tu única carta.</translation>
    </message>
    <message>
        <source>%1: wins %2%</source>
        <translation>%1: gana el %2%</translation>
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
        <translation>Error fatal</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens</source>
        <translation>No se encuentra la base de datos actual...<byte value="xd"/>
¡%1!<byte value="xd"/>
<byte value="xd"/>
Se cerrará Sevens</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or the default database...<byte value="xd"/>
%2</source>
        <translation>No se encuentra la base de datos actual...<byte value="xd"/>
¡%1!<byte value="xd"/>
<byte value="xd"/>
ni la base de datos predeterminada...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Sevens cannot operate unless it has<byte value="xd"/>
access to the database file MoxBil.mdb!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>¡Sevens no puede funcionar si no tiene<byte value="xd"/>
acceso al archivo de base de datos MoxBil.mdb!<byte value="xd"/>
<byte value="xd"/>
Se cerrará Sevens.</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to the default database...<byte value="xd"/>
%2</source>
        <translation>No se encuentra la base de datos actual...<byte value="xd"/>
¡%1!<byte value="xd"/>
<byte value="xd"/>
Se usará la base de datos predeterminada...<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>MOX BIL! Sevens</source>
        <extracomment>The game&apos;s name in the desktop&apos;s menus. Keep &quot;MOX BIL!&quot;; use your language&apos;s own name for the game of Sevens if it has one.</extracomment>
        <translation>MOX BIL! Sietes</translation>
    </message>
    <message>
        <source>Card Game</source>
        <extracomment>What kind of program this is, in the desktop&apos;s menus.</extracomment>
        <translation>Juego de cartas</translation>
    </message>
    <message>
        <source>Play the card game of Sevens against three computer opponents</source>
        <translation>Juega a Sietes, el juego de cartas, contra tres rivales virtuales</translation>
    </message>
    <message>
        <source>cards;sevens;fan tan;domino;</source>
        <extracomment>Words a player may search the desktop&apos;s menus with, each ended by a semicolon.</extracomment>
        <translation>cartas;naipes;sietes;cinquillo;dominó;fan tan;sevens;</translation>
    </message>
    <message>
        <source>The card game of Sevens against three computer opponents</source>
        <translation>El juego de cartas Sietes contra tres rivales virtuales</translation>
    </message>
    <message>
        <source>The traditional card game of Sevens: you against three computer opponents at one table. The holder of the Seven of Hearts opens each hand; after that a player lays a Seven, or a card one rank below or above the run of its suit already on the table. A player who cannot lay a card pays into the pot, and the first to empty the hand takes it.</source>
        <translation>El tradicional juego de cartas Sietes: tú contra tres rivales virtuales en la misma mesa. Quien tiene el Siete de corazones abre cada mano; después, cada jugador coloca un Siete o una carta justo por debajo o por encima de la escalera de su palo que ya está en la mesa. Quien no puede colocar ninguna carta paga al bote, y el primero que se queda sin cartas se lo lleva.</translation>
    </message>
    <message>
        <source>Money and a pot: everyone starts with $200 and antes each hand</source>
        <translation>Dinero y bote: todos empiezan con $200 y ponen una apuesta inicial en cada mano</translation>
    </message>
    <message>
        <source>Four hands a game, or fewer when someone&apos;s money is gone</source>
        <translation>Cuatro manos por partida, o menos si alguien se queda sin dinero</translation>
    </message>
    <message>
        <source>Opponents at four levels of play, from Easy to Expert</source>
        <translation>Rivales con cuatro niveles de juego, de Fácil a Experto</translation>
    </message>
    <message>
        <source>Sound, and animated plays at the speed you choose</source>
        <translation>Sonido y jugadas animadas a la velocidad que elijas</translation>
    </message>
    <message>
        <source>Users with their own statistics, and a top-ten list</source>
        <translation>Usuarios con sus propias estadísticas y una lista de los diez mejores</translation>
    </message>
    <message>
        <source>The table in the middle of a hand</source>
        <extracomment>The caption of the software centre&apos;s picture of the game.</extracomment>
        <translation>La mesa en plena mano</translation>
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
        <translation>Acerca de %1...</translation>
    </message>
    <message>
        <source>was written by</source>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;.</extracomment>
        <translation>fue escrito por</translation>
    </message>
    <message>
        <source>for</source>
        <comment>written for the maker</comment>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;: the author wrote the game for the maker.</extracomment>
        <translation>para</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>FAnimate</name>
    <message>
        <source>&amp;Reset</source>
        <extracomment>The button that moves the speed bar back to the normal speed.</extracomment>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <extracomment>The title of the window in which the player sets how fast the opponents&apos; cards travel to the table.</extracomment>
        <translation>Velocidad de animación</translation>
    </message>
    <message>
        <source>Use the scollbar below to adjust the speed your opponents cards are played.</source>
        <extracomment>Above the bar that sets the speed: &quot;scollbar&quot; is the scroll bar.</extracomment>
        <translation>Usa la barra de desplazamiento de abajo para ajustar la velocidad a la que juegan tus rivales.</translation>
    </message>
    <message>
        <source>Slowest</source>
        <extracomment>Under the left end of the speed bar: the slowest the opponents&apos; cards travel.</extracomment>
        <translation>Más lenta</translation>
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
        <translation>Más rápida</translation>
    </message>
    <message>
        <source>Slowest at %1, fastest at %2</source>
        <extracomment>What a screen reader says of the speed bar: the value at its slowest (%1) and fastest (%2) end.</extracomment>
        <translation>Más lenta en %1, más rápida en %2</translation>
    </message>
</context>
<context>
    <name>FContact</name>
    <message>
        <source>Contacting %1</source>
        <extracomment>The title of the window with the maker&apos;s addresses; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Contactar con %1</translation>
    </message>
    <message>
        <source>You can always contact us.  We welcome your </source>
        <extracomment>The first of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot; Above the maker&apos;s postal, web and e-mail addresses.</extracomment>
        <translation>Puedes contactarnos cuando quieras. Nos encantará recibir </translation>
    </message>
    <message>
        <source>your comments and suggestions.</source>
        <extracomment>The second of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot;</extracomment>
        <translation>tus comentarios y sugerencias.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>FCopyIcon</name>
    <message>
        <source>Don&apos;t ask in the future</source>
        <extracomment>Ticked, the question whether to put the game&apos;s icon on the desktop is not asked again.</extracomment>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Add BIL! Seven&apos;s Icon to Desktop</source>
        <extracomment>The title of the window that offers to put the game&apos;s icon (a shortcut that starts the game) on the desktop. &quot;BIL! Seven&apos;s&quot; is the program&apos;s name, shortened: keep it as it is.</extracomment>
        <translation>Añadir el icono de BIL! Seven&apos;s al escritorio</translation>
    </message>
    <message>
        <source>We were wondering?</source>
        <extracomment>The heading of the offer to put the game&apos;s icon on the desktop.</extracomment>
        <translation>Nos preguntábamos...</translation>
    </message>
    <message>
        <source>We couldn&apos;t find an icon for MOX</source>
        <extracomment>Two lines that read as one sentence: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>No encontramos ningún icono de MOX</translation>
    </message>
    <message>
        <source>BIL! Sevens on your desktop.</source>
        <extracomment>The second of two lines: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>BIL! Sevens en tu escritorio.</translation>
    </message>
    <message>
        <source>Would you like to add one now?</source>
        <extracomment>Answered by the buttons Yes and No: one means an icon on the desktop that starts the game.</extracomment>
        <translation>¿Quieres añadir uno ahora?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation>Comparte %1</translation>
    </message>
    <message>
        <source>You are welcome to give copies of this edition of %1 to your friends, to put it on a web site or a bulletin board, or to include it in a shareware collection, as long as:

• every file goes along, unchanged;
• nothing is charged for the game itself;
• %2 is named as its maker.

For a disk or CD collection sold for more than the cost of the media, please ask us first.</source>
        <extracomment>The terms for passing the game on, written under &quot;Share MOX BIL! Sevens&quot;. %1 is the program&apos;s name, MOX BIL! Sevens; %2 the maker&apos;s name, Fennick Software. Keep the line breaks and the bullets (•).</extracomment>
        <translation>Puedes regalar copias de esta edición de %1 a tus amigos, publicarla en un sitio web o en un BBS, o incluirla en una colección de shareware, siempre que:

• se incluyan todos los archivos, sin cambios;
• no se cobre nada por el juego en sí;
• se indique que %2 es su creador.

Si se trata de una colección en disco o CD que se vende por más de lo que cuesta el soporte, consúltanos antes.</translation>
    </message>
    <message>
        <source>Distributing %1</source>
        <extracomment>The title of the window with the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>Distribución de %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>FGameOver</name>
    <message>
        <source>%1 - Game Over</source>
        <extracomment>The title of the window at the end of a game; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - Fin de la partida</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money: the first place.</extracomment>
        <translation>Ganador:</translation>
    </message>
    <message>
        <source>2nd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>2.º puesto:</translation>
    </message>
    <message>
        <source>3rd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>3.er puesto:</translation>
    </message>
    <message>
        <source>4th Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>4.º puesto:</translation>
    </message>
    <message>
        <source>You had help this game, so it stays out of the top ten.</source>
        <extracomment>Shown at the end of a game in which the player asked for suggestions: its score does not enter the top ten list.</extracomment>
        <translation>Recibiste ayuda en esta partida, así que no entra en la lista de los diez mejores.</translation>
    </message>
    <message>
        <source>Play another game?</source>
        <extracomment>Answered by the buttons Yes, No and New User...</extracomment>
        <translation>¿Jugar otra partida?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;New User...</source>
        <extracomment>The third answer to &quot;Play another game?&quot;: another game, played by another user.</extracomment>
        <translation>Nuevo &amp;usuario...</translation>
    </message>
</context>
<context>
    <name>FHandOver</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Hand Over - Current Standings</source>
        <extracomment>The title of the window shown after each hand: who won it and everybody&apos;s money so far.</extracomment>
        <translation>Fin de la mano - Clasificación actual</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>Followed by the name of the player who won the hand just played.</extracomment>
        <translation>Ganador:</translation>
    </message>
    <message>
        <source>Total Pot:</source>
        <extracomment>Followed by the money the hand&apos;s winner takes. The pot is the money in the middle of the table.</extracomment>
        <translation>Bote total:</translation>
    </message>
</context>
<context>
    <name>FHighScore</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>The title of the window that greets a score good enough for the maker&apos;s international list.</extracomment>
        <translation>¡Felicidades!</translation>
    </message>
    <message>
        <source>Well Done!!!</source>
        <translation>¡¡¡Muy bien!!!</translation>
    </message>
    <message>
        <source>You have an excellent score!</source>
        <translation>¡Tienes una puntuación excelente!</translation>
    </message>
    <message>
        <source>You should email it to us and</source>
        <extracomment>Three lines that read as one sentence: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>Envíanosla por correo electrónico y</translation>
    </message>
    <message>
        <source>you may be on our next month&apos;s</source>
        <extracomment>The second of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>podrías aparecer el mes que viene en nuestra</translation>
    </message>
    <message>
        <source>International TopTen List.</source>
        <extracomment>The last of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>lista internacional de los diez mejores.</translation>
    </message>
    <message>
        <source>See &quot;File | Send Score&quot; for info.</source>
        <extracomment>&quot;File | Send Score&quot; is the menu entry Send Score... of the main window&apos;s File menu: use the same words as those menus.</extracomment>
        <translation>Consulta &quot;Archivo | Enviar puntuación&quot; para más información.</translation>
    </message>
</context>
<context>
    <name>FHostTable</name>
    <message>
        <source>Host a Table</source>
        <translation>Abrir una mesa</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Table code:</source>
        <translation>Código de la mesa:</translation>
    </message>
    <message>
        <source>Left seat:</source>
        <translation>Asiento de la izquierda:</translation>
    </message>
    <message>
        <source>Top seat:</source>
        <translation>Asiento de arriba:</translation>
    </message>
    <message>
        <source>Right seat:</source>
        <translation>Asiento de la derecha:</translation>
    </message>
    <message>
        <source>Guests join with File, Join a Table. Seats nobody takes are played by the computer.</source>
        <translation>Los invitados se unen con &quot;Archivo | Unirse a una mesa&quot;. El ordenador juega en los asientos que nadie ocupe.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>A seat of the hosted table that no guest has taken.</extracomment>
        <translation>el ordenador</translation>
    </message>
</context>
<context>
    <name>FJoinTable</name>
    <message>
        <source>Join a Table</source>
        <translation>Unirse a una mesa</translation>
    </message>
    <message>
        <source>as the host&apos;s window shows it</source>
        <extracomment>Shown in the empty address box: what the host&apos;s window shows goes here.</extracomment>
        <translation>tal como la muestra la ventana del anfitrión</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>Table &amp;code:</source>
        <translation>Código de la &amp;mesa:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unirse</translation>
    </message>
    <message>
        <source>Enter the address of the host&apos;s computer.</source>
        <translation>Escribe la dirección del ordenador del anfitrión.</translation>
    </message>
    <message>
        <source>The table code is six digits.</source>
        <translation>El código de la mesa tiene seis dígitos.</translation>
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
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>You cannot play this card! </source>
        <extracomment>A rule hint shown when the card clicked may not be played; the same words as &quot;You cannot play this card!&quot;, with the layout&apos;s trailing space.</extracomment>
        <translation>¡No puedes jugar esta carta! </translation>
    </message>
    <message>
        <source>You do not have any cards</source>
        <extracomment>A rule hint over two lines: &quot;You do not have any cards / to play, so pay the pot!&quot;</extracomment>
        <translation>¡No tienes ninguna carta</translation>
    </message>
    <message>
        <source>to play, so pay the pot!</source>
        <extracomment>The second line of &quot;You do not have any cards / to play, so pay the pot!&quot;. The pot is the money in the middle of the table: a player who cannot lay a card pays into it.</extracomment>
        <translation>que jugar: paga al bote!</translation>
    </message>
    <message>
        <source>You cannot play this card!</source>
        <extracomment>A rule hint shown when the card clicked may not be played.</extracomment>
        <translation>¡No puedes jugar esta carta!</translation>
    </message>
    <message>
        <source>You MUST play the</source>
        <extracomment>A rule hint over two lines: &quot;You MUST play the / Seven of Hearts!&quot;; the second line is the card&apos;s name.</extracomment>
        <translation>¡DEBES jugar la carta</translation>
    </message>
    <message>
        <source>You can play the</source>
        <extracomment>A rule hint over two lines: &quot;You can play the / Eight of Hearts!&quot;; the second line is the one card the player can play.</extracomment>
        <translation>¡Puedes jugar la carta</translation>
    </message>
    <message>
        <source>You have several</source>
        <extracomment>A rule hint over two lines: &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>¡Tienes varias</translation>
    </message>
    <message>
        <source>cards you can play!</source>
        <extracomment>The second line of &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>cartas que puedes jugar!</translation>
    </message>
</context>
<context>
    <name>FSendScore</name>
    <message>
        <source>%1 copied to %2.<byte value="xd"/>
<byte value="xd"/>
Send as attachment to your email.</source>
        <extracomment>The copy of the game&apos;s database for e-mailing is made. %1 is the file&apos;s name, MoxBil.mdb; %2 the folder it was copied to.</extracomment>
        <translation>Se ha copiado %1 en %2.<byte value="xd"/>
<byte value="xd"/>
Envíalo como archivo adjunto en tu correo electrónico.</translation>
    </message>
    <message>
        <source>File Successfully Copied</source>
        <translation>Archivo copiado correctamente</translation>
    </message>
    <message>
        <source>Unable to copy database file...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
To destination directory...<byte value="xd"/>
%2</source>
        <extracomment>The copy of the game&apos;s database for e-mailing failed. %1 is the database file&apos;s path; %2 the folder it was to be copied to.</extracomment>
        <translation>No se puede copiar el archivo de base de datos...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
En la carpeta de destino...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Copy Database File</source>
        <translation>Copiar archivo de base de datos</translation>
    </message>
    <message>
        <source>Submitting a Top Score...</source>
        <extracomment>The title of the window that says how to send a top score to the maker.</extracomment>
        <translation>Enviar una puntuación récord...</translation>
    </message>
    <message>
        <source>Email your score to %1.</source>
        <extracomment>%1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Envía tu puntuación por correo electrónico a %1.</translation>
    </message>
    <message>
        <source>If you are in the Top Ten scores received</source>
        <extracomment>Three lines that read as one sentence: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>Si estás entre las diez mejores puntuaciones</translation>
    </message>
    <message>
        <source>for that month, you will be listed in our</source>
        <extracomment>The second of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>recibidas ese mes, aparecerás en nuestra</translation>
    </message>
    <message>
        <source>International Top Ten List.</source>
        <extracomment>The last of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>lista internacional de los diez mejores.</translation>
    </message>
    <message>
        <source>Send your email to:</source>
        <extracomment>Followed by the maker&apos;s e-mail address for scores.</extracomment>
        <translation>Envía tu correo a:</translation>
    </message>
    <message>
        <source>and include the following:</source>
        <extracomment>Under the e-mail address: what the e-mail is to say, a numbered list.</extracomment>
        <translation>e incluye lo siguiente:</translation>
    </message>
    <message>
        <source>1) Your name</source>
        <extracomment>An item of what the e-mail is to say: the player&apos;s real name.</extracomment>
        <translation>1) Tu nombre</translation>
    </message>
    <message>
        <source>2) City / State / Country</source>
        <extracomment>An item of what the e-mail is to say: where the player lives.</extracomment>
        <translation>2) Ciudad / Región / País</translation>
    </message>
    <message>
        <source>3) Your player name (eg. Batman)</source>
        <extracomment>An item of what the e-mail is to say: the name the player plays under in the game. Batman is only an example of such a name.</extracomment>
        <translation>3) Tu nombre de jugador (p. ej., Batman)</translation>
    </message>
    <message>
        <source>4) Your score</source>
        <extracomment>An item of what the e-mail is to say.</extracomment>
        <translation>4) Tu puntuación</translation>
    </message>
    <message>
        <source>please attach the file &quot;%1&quot; to verify score.</source>
        <extracomment>%1 is the game&apos;s database file, MoxBil.mdb, which the e-mail is to carry.</extracomment>
        <translation>adjunta el archivo &quot;%1&quot; para verificar la puntuación.</translation>
    </message>
    <message>
        <source>Copy %1 to... </source>
        <extracomment>The start of a button&apos;s text: the folder the file is copied to follows it. %1 is the game&apos;s database file, MoxBil.mdb.</extracomment>
        <translation>Copiar %1 en... </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>FSevens</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Suggest a &amp;Card</source>
        <translation>Sugerir una &amp;carta</translation>
    </message>
    <message>
        <source>&amp;Play My Hand</source>
        <translation>&amp;Jugar mi mano</translation>
    </message>
    <message>
        <source>&amp;Exit Sevens</source>
        <translation>&amp;Salir de Sevens</translation>
    </message>
    <message>
        <source>&amp;Send Score...</source>
        <translation>&amp;Enviar puntuación...</translation>
    </message>
    <message>
        <source>&amp;Top Ten List...</source>
        <translation>&amp;Lista de los diez mejores...</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Usuarios</translation>
    </message>
    <message>
        <source>&amp;Edit Users...</source>
        <translation>&amp;Editar usuarios...</translation>
    </message>
    <message>
        <source>&amp;Change User...</source>
        <translation>&amp;Cambiar de usuario...</translation>
    </message>
    <message>
        <source>&amp;Your Statistics...</source>
        <translation>&amp;Tus estadísticas...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Turn Sound &amp;On</source>
        <translation>Activar &amp;sonido</translation>
    </message>
    <message>
        <source>Turn Sound &amp;Off</source>
        <translation>Desactivar &amp;sonido</translation>
    </message>
    <message>
        <source>Turn &amp;Animals On</source>
        <translation>Activar &amp;animales</translation>
    </message>
    <message>
        <source>Turn A&amp;nimals Off</source>
        <translation>Desactivar &amp;animales</translation>
    </message>
    <message>
        <source>&amp;Animation Speed...</source>
        <translation>&amp;Velocidad de animación...</translation>
    </message>
    <message>
        <source>Four-&amp;Colour Deck</source>
        <translation>Baraja de &amp;cuatro colores</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The Options submenu that lists the languages the game can speak.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language menu: the language the desktop is set to.</extracomment>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>Cómo &amp;jugar...</translation>
    </message>
    <message>
        <source>How to &amp;Contact Us...</source>
        <translation>Cómo &amp;contactarnos...</translation>
    </message>
    <message>
        <source>&amp;About Sevens...</source>
        <translation>&amp;Acerca de Sevens...</translation>
    </message>
    <message>
        <source>&amp;Distributing Sevens...</source>
        <translation>&amp;Distribución de Sevens...</translation>
    </message>
    <message>
        <source>Error Loading Program</source>
        <translation>Error al cargar el programa</translation>
    </message>
    <message>
        <source>Skill Level: %1</source>
        <translation>Nivel de dificultad: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Stats...</source>
        <extracomment>The Users menu&apos;s entry that shows the statistics of the user %1 (the name in capitals).</extracomment>
        <translation>Estadísticas de %1...</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit Sevens?</source>
        <translation>¿Seguro que quieres salir de Sevens?</translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1</source>
        <translation>No se pudo guardar la partida en curso: %1</translation>
    </message>
    <message>
        <source>The game you left could not be read (%1) and was discarded.</source>
        <translation>No se pudo leer la partida que dejaste a medias (%1) y se descartó.</translation>
    </message>
    <message>
        <source>Continue the game you left?</source>
        <translation>¿Continuar la partida que dejaste a medias?</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>&amp;Abrir una mesa...</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>&amp;Unirse a una mesa...</translation>
    </message>
</context>
<context>
    <name>FTopTen</name>
    <message>
        <source>%1 - Top Ten List</source>
        <extracomment>The title of the list of the ten best scores; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - Lista de los diez mejores</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>empty the top ten list</comment>
        <extracomment>The button that empties the top ten list, after asking.</extracomment>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Are you sure that you want<byte value="xd"/>
to clear the top ten list?</source>
        <extracomment>The question the button Clear asks before it empties the list; the line break keeps the box narrow.</extracomment>
        <translation>¿Seguro que quieres borrar<byte value="xd"/>
la lista de los diez mejores?</translation>
    </message>
    <message>
        <source>Top Ten List</source>
        <extracomment>The title of the box that asks whether to clear the list of the ten best scores.</extracomment>
        <translation>Lista de los diez mejores</translation>
    </message>
</context>
<context>
    <name>FUserEdit</name>
    <message>
        <source>Delete User</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message>
        <source>Add, Edit or Delete Users...</source>
        <translation>Añadir, editar o eliminar usuarios...</translation>
    </message>
    <message>
        <source>Select User:</source>
        <translation>Seleccionar usuario:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>Primer rival:</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>Segundo rival:</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>Tercer rival:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Select User</source>
        <translation>Seleccionar usuario</translation>
    </message>
    <message>
        <source>User record saved!</source>
        <translation>¡Datos del usuario guardados!</translation>
    </message>
    <message>
        <source>Saving User Information</source>
        <translation>Guardar datos del usuario</translation>
    </message>
    <message>
        <source>The user record could not be saved!</source>
        <translation>¡No se pudieron guardar los datos del usuario!</translation>
    </message>
    <message>
        <source>Update Database</source>
        <translation>Actualizar base de datos</translation>
    </message>
    <message>
        <source>You cannot delete yourself<byte value="xd"/>
since you are the current user!</source>
        <translation>¡No puedes eliminarte a ti mismo<byte value="xd"/>
porque eres el usuario actual!</translation>
    </message>
    <message>
        <source>Do you wish to delete<byte value="xd"/>
%1 as a user?</source>
        <extracomment>%1 is the user&apos;s name.</extracomment>
        <translation>¿Quieres eliminar<byte value="xd"/>
al usuario %1?</translation>
    </message>
</context>
<context>
    <name>FUserName</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Your first name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>Primer rival:</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>Segundo rival:</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>Tercer rival:</translation>
    </message>
    <message>
        <source>Skill Level:</source>
        <extracomment>The level the opponents play: Easy, Medium, Hard or Expert.</extracomment>
        <translation>Nivel de dificultad:</translation>
    </message>
</context>
<context>
    <name>FUserStats</name>
    <message>
        <source>%1&apos;s Statistics...</source>
        <extracomment>The window&apos;s caption: %1 is the user&apos;s name.</extracomment>
        <translation>Estadísticas de %1...</translation>
    </message>
    <message>
        <source>Your statistics as of today are...</source>
        <translation>Tus estadísticas hasta hoy son...</translation>
    </message>
    <message>
        <source>Total Winnings...</source>
        <translation>Ganancias totales...</translation>
    </message>
    <message>
        <source>Total Games Played...</source>
        <translation>Partidas jugadas...</translation>
    </message>
    <message>
        <source>Average Winnings per Game...</source>
        <translation>Ganancia media por partida...</translation>
    </message>
    <message>
        <source>At any time you can reset your Total Winnings and  </source>
        <extracomment>The first of two lines that make one sentence; the next begins &quot;&amp; Total Games Played&quot;.</extracomment>
        <translation>Cuando quieras puedes poner tus Ganancias totales  </translation>
    </message>
    <message>
        <source>&amp; Total Games Played to ZERO and start over.</source>
        <extracomment>The second line of the sentence; its &quot;&amp;&quot; reads as &quot;and&quot; (it is no access key).</extracomment>
        <translation>&amp; Partidas jugadas a CERO y empezar de nuevo.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Starts the user&apos;s totals again from zero.</extracomment>
        <translation>&amp;Poner a cero</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Are you sure that you wish to reset your totals?</source>
        <translation>¿Seguro que quieres poner a cero tus totales?</translation>
    </message>
</context>
<context>
    <name>FWantMore</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Want More?...</source>
        <extracomment>The title of the window that offers the full edition of the game.</extracomment>
        <translation>¿Quieres más?...</translation>
    </message>
    <message>
        <source>Want More?</source>
        <extracomment>The heading of the offer of the full edition.</extracomment>
        <translation>¿Quieres más?</translation>
    </message>
    <message>
        <source>Get the full edition, &quot;%1&quot;, from %2!</source>
        <extracomment>%1 is the full edition&apos;s name, Vantrel; %2 the maker&apos;s name, Fennick Software.</extracomment>
        <translation>¡Consigue la edición completa, &quot;%1&quot;, de %2!</translation>
    </message>
    <message>
        <source>It gives you everything in this game, and:</source>
        <extracomment>Followed by a numbered list of what the full edition adds.</extracomment>
        <translation>Incluye todo lo de este juego y, además:</translation>
    </message>
    <message>
        <source>2) Four levels of play (different backgrnds)</source>
        <extracomment>An item of the list of what the full edition adds; &quot;backgrnds&quot; is &quot;backgrounds&quot;, shortened to fit the line: each level has a background of its own.</extracomment>
        <translation>2) Cuatro niveles de juego (fondos distintos)</translation>
    </message>
    <message>
        <source>3) The ability to share the Player&apos;s List and</source>
        <extracomment>An item of the list of what the full edition adds, over two lines: &quot;3) The ability to share the Player&apos;s List and / Top Ten List on a network server.&quot;</extracomment>
        <translation>3) La posibilidad de compartir la lista de jugadores y</translation>
    </message>
    <message>
        <source>     Top Ten List on a network server.</source>
        <extracomment>The second line of item 3, indented to stand under its first line&apos;s text.</extracomment>
        <translation>     la lista de los diez mejores en un servidor de red.</translation>
    </message>
    <message>
        <source>Visit the web page</source>
        <extracomment>What a screen reader calls the globe button that opens the maker&apos;s web page.</extracomment>
        <translation>Visitar la página web</translation>
    </message>
</context>
<context>
    <name>GuestTable</name>
    <message>
        <source>The table plays by version %1 of the table&apos;s messages, and this program by version %2.</source>
        <translation>La mesa usa la versión %1 del formato de mensajes, y este programa, la versión %2.</translation>
    </message>
    <message>
        <source>That is not the table&apos;s code.</source>
        <translation>Ese no es el código de la mesa.</translation>
    </message>
    <message>
        <source>Too many wrong codes: try again in %1 seconds.</source>
        <translation>Demasiados códigos incorrectos: vuelve a intentarlo dentro de %1 segundos.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>La mesa está completa.</translation>
    </message>
    <message>
        <source>The host ended the connection: too many messages.</source>
        <translation>El anfitrión cerró la conexión: demasiados mensajes.</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>El anfitrión cerró la mesa.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>How to Play:</source>
        <translation>Cómo jugar:</translation>
    </message>
    <message>
        <source>Sevens is a fun, challenging and yet easy to learn game!!!</source>
        <translation>¡¡¡Sietes es un juego divertido, desafiante y fácil de aprender!!!</translation>
    </message>
    <message>
        <source>The Rules:</source>
        <translation>Las reglas:</translation>
    </message>
    <message>
        <source>The player with the &quot;Seven of Hearts&quot; starts the hand.  When it is your turn you can play any card which is adjacent (above or below) a card that is already played (or) you can play a &quot;Seven&quot; to open up another suit.  If you cannot play then you have to &quot;Pay the Pot&quot;.  The first player to play all of their cards wins the pot.  There are four hands within a game.</source>
        <translation>Quien tiene el &quot;Siete de corazones&quot; empieza la mano.  En tu turno puedes jugar cualquier carta contigua (por encima o por debajo) a una carta ya jugada (o) puedes jugar un &quot;Siete&quot; para abrir otro palo.  Si no puedes jugar, tienes que &quot;Pagar al bote&quot;.  El primero en jugar todas sus cartas gana el bote.  Cada partida tiene cuatro manos.</translation>
    </message>
    <message>
        <source>The Pot:</source>
        <translation>El bote:</translation>
    </message>
    <message>
        <source>Each player starts with $200 and then &quot;Pays the Pot&quot; $5 at the beginning of each hand. (automatic)  If you cannot play a card when it is your turn then you have to &quot;Pay the Pot&quot; $5.  At the end of each hand, you  pay the pot an addtional $5 for each card you have left. (automatic)</source>
        <translation>Cada jugador empieza con $200 y &quot;Paga al bote&quot; $5 al comienzo de cada mano. (automático)  Si en tu turno no puedes jugar ninguna carta, tienes que &quot;Pagar al bote&quot; $5.  Al final de cada mano, pagas al bote $5 más por cada carta que te quede. (automático)</translation>
    </message>
    <message>
        <source>The Strategy:</source>
        <translation>La estrategia:</translation>
    </message>
    <message>
        <source>The basic strategy of Sevens is to block your opponents from playing, while getting your own cards out.   Here are some guidelines to follow...</source>
        <translation>La estrategia básica de Sietes es impedir que tus rivales jueguen mientras te deshaces de tus cartas.   Aquí tienes algunas pautas...</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>The BEST card to play is one that leads to one of your other cards of the SAME suit.  You need your opponents to play the cards in between BEFORE you can play your 2nd card, so the sooner you get the 1st card out the better.</source>
        <translation>La MEJOR carta es la que lleva a otra de tus cartas del MISMO palo.  Tus rivales tienen que jugar las cartas intermedias ANTES de que puedas jugar tu 2.ª carta, así que cuanto antes saques la 1.ª, mejor.</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>If you do not have any cards to play that lead to other cards then the NEXT best card to play is the one that is the farthest from seven.  ( king - high /  ace - low )</source>
        <translation>Si no tienes cartas que lleven a otras cartas tuyas, la SEGUNDA mejor carta es la más alejada del siete.  ( rey - alta /  as - baja )</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>MakerInfo</name>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <extracomment>The copyright line of the About window; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Copyright (c) %1. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Each month the top score wins a MOX BIL! prize.</source>
        <extracomment>&quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>Cada mes, la mejor puntuación gana un premio MOX BIL!</translation>
    </message>
    <message>
        <source>Each month the top score</source>
        <extracomment>The first of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>Cada mes, la mejor puntuación</translation>
    </message>
    <message>
        <source>wins a MOX BIL! prize.</source>
        <extracomment>The second of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;. &quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>gana un premio MOX BIL!</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <extracomment>The last of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>¡Buena suerte!</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>This window hosts a table: it cannot join another at the same time.</source>
        <translation>Esta ventana tiene una mesa abierta: no puede unirse a otra al mismo tiempo.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>No se puede copiar %1 en %2: %3.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s settings and database: the system names no data folder for this user.</source>
        <translation>No se pueden guardar la configuración ni la base de datos del juego: el sistema no indica ninguna carpeta de datos para este usuario.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the game&apos;s settings and database: %2.</source>
        <translation>No se puede crear la carpeta %1 para la configuración y la base de datos del juego: %2.</translation>
    </message>
</context>
<context>
    <name>SeatPanel</name>
    <message>
        <source>To play</source>
        <extracomment>Said of the seat whose turn it is.</extracomment>
        <translation>Le toca jugar</translation>
    </message>
    <message>
        <source>%1&apos;s money: $%2</source>
        <extracomment>%1 is a player&apos;s name, %2 their money in dollars.</extracomment>
        <translation>Dinero de %1: $%2</translation>
    </message>
    <message>
        <source>%1&apos;s cards left: %2</source>
        <translation>Cartas que le quedan a %1: %2</translation>
    </message>
    <message>
        <source>%1 paid the pot</source>
        <extracomment>%1 is a player&apos;s name: they had no card to play and paid into the pot.</extracomment>
        <translation>%1 pagó al bote</translation>
    </message>
    <message>
        <source>%1 has not played yet</source>
        <translation>%1 aún no ha jugado</translation>
    </message>
    <message>
        <source>%1 played the %2</source>
        <extracomment>%1 is a player&apos;s name, %2 a card&apos;s name (&quot;Seven of Hearts&quot;).</extracomment>
        <translation>%1 jugó la carta %2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Ini File</source>
        <translation>Archivo INI</translation>
    </message>
    <message>
        <source>Ini Save Error</source>
        <translation>Error al guardar el archivo INI</translation>
    </message>
</context>
<context>
    <name>SevensGame</name>
    <message>
        <source>%1 - Level 1 (1st Hand)</source>
        <translation>%1 - Nivel 1 (1.ª mano)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (2nd Hand)</source>
        <translation>%1 - Nivel 1 (2.ª mano)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (3rd Hand)</source>
        <translation>%1 - Nivel 1 (3.ª mano)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (4th Hand)</source>
        <translation>%1 - Nivel 1 (4.ª mano)</translation>
    </message>
</context>
<context>
    <name>SevensTable</name>
    <message>
        <source>Card table</source>
        <translation>Mesa de juego</translation>
    </message>
    <message>
        <source>Pay the pot when you have no card to play</source>
        <translation>Paga al bote cuando no tengas ninguna carta que jugar</translation>
    </message>
    <message>
        <source>Pot: $%1</source>
        <extracomment>What a screen reader says of the money in the middle of the table: %1 is the amount in dollars.</extracomment>
        <translation>Bote: $%1</translation>
    </message>
    <message>
        <source>In your hand</source>
        <extracomment>Where a card lies, as a screen reader says it after the card&apos;s name.</extracomment>
        <translation>En tu mano</translation>
    </message>
    <message>
        <source>On the table</source>
        <translation>En la mesa</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Error accessing database!</source>
        <translation>¡Error al acceder a la base de datos!</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 not found!<byte value="xd"/>
Loading SEVENS using defaults.</source>
        <translation>¡No se encontró %1!<byte value="xd"/>
Se cargará SEVENS con los valores predeterminados.</translation>
    </message>
    <message>
        <source>The Sevens Game</source>
        <translation>El juego Sevens</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Error fatal</translation>
    </message>
    <message>
        <source>Database Path</source>
        <translation>Ruta de la base de datos</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>No se encuentra el archivo de base de datos...<byte value="xd"/>
¡%1!<byte value="xd"/>
<byte value="xd"/>
Se cerrará Sevens.</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or application database file...<byte value="xd"/>
%2.</source>
        <translation>No se encuentra el archivo de base de datos...<byte value="xd"/>
¡%1!<byte value="xd"/>
<byte value="xd"/>
ni el archivo de base de datos de la aplicación...<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Closing Sevens.</source>
        <translation>Se cerrará Sevens.</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to database file...<byte value="xd"/>
%2.</source>
        <translation>No se encuentra el archivo de base de datos...<byte value="xd"/>
¡%1!<byte value="xd"/>
<byte value="xd"/>
Se usará el archivo de base de datos...<byte value="xd"/>
%2.</translation>
    </message>
</context>
<context>
    <name>TableClient</name>
    <message>
        <source>The table did not answer.</source>
        <translation>La mesa no respondió.</translation>
    </message>
    <message>
        <source>The table sent a message this program cannot read: %1</source>
        <translation>La mesa envió un mensaje que este programa no puede leer: %1</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>Se perdió la conexión con la mesa.</translation>
    </message>
    <message>
        <source>The table could not be reached: %1</source>
        <translation>No se pudo conectar con la mesa: %1</translation>
    </message>
</context>
<context>
    <name>TableHost</name>
    <message>
        <source>The table cannot listen on port %1: %2</source>
        <translation>La mesa no puede aceptar conexiones en el puerto %1: %2</translation>
    </message>
</context>
<context>
    <name>TablePictures</name>
    <message>
        <source>Pay Pot</source>
        <extracomment>The button a player presses to pay $5 into the pot when no card can be played. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>Pagar bote</translation>
    </message>
    <message>
        <source>More Games!</source>
        <extracomment>The badge on the button that tells about the maker&apos;s other games. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>¡Más juegos!</translation>
    </message>
</context>
<context>
    <name>UserInput</name>
    <message>
        <source>Invalid name</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>User name cannot contain<byte value="xd"/>
control characters!</source>
        <translation>¡El nombre de usuario no puede<byte value="xd"/>
contener caracteres de control!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>¡El nombre del primer rival no puede<byte value="xd"/>
contener caracteres de control!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>¡El nombre del segundo rival no puede<byte value="xd"/>
contener caracteres de control!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>¡El nombre del tercer rival no puede<byte value="xd"/>
contener caracteres de control!</translation>
    </message>
    <message>
        <source>%1 is not a valid user name!</source>
        <extracomment>%1 is the name as typed (its first 12 characters).</extracomment>
        <translation>¡%1 no es un nombre de usuario válido!</translation>
    </message>
    <message>
        <source>Invalid User Name</source>
        <translation>Nombre de usuario no válido</translation>
    </message>
    <message>
        <source>User name cannot be blank!</source>
        <translation>¡El nombre de usuario no puede estar vacío!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be blank!</source>
        <translation>¡El nombre del primer rival no puede estar vacío!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be blank!</source>
        <translation>¡El nombre del segundo rival no puede estar vacío!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be blank!</source>
        <translation>¡El nombre del tercer rival no puede estar vacío!</translation>
    </message>
    <message>
        <source>User name cannot be more<byte value="xd"/>
than 12 characters!</source>
        <translation>¡El nombre de usuario no puede tener<byte value="xd"/>
más de 12 caracteres!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>¡El nombre del primer rival no puede tener<byte value="xd"/>
más de 12 caracteres!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>¡El nombre del segundo rival no puede tener<byte value="xd"/>
más de 12 caracteres!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>¡El nombre del tercer rival no puede tener<byte value="xd"/>
más de 12 caracteres!</translation>
    </message>
    <message>
        <source>Skilllevel is invalid!</source>
        <extracomment>The opponents&apos; level (Easy, Medium, Hard or Expert) is not one the game knows.</extracomment>
        <translation>¡El nivel de dificultad no es válido!</translation>
    </message>
    <message>
        <source>Invalid SkillLevel</source>
        <translation>Nivel de dificultad no válido</translation>
    </message>
    <message>
        <source>Do you wish to change the user<byte value="xd"/>
name %1 -&gt; %2?<byte value="xd"/>
<byte value="xd"/>
Note: To add a NEW user select<byte value="xd"/>
%3 from the user list.</source>
        <extracomment>%1 is the user&apos;s name, %2 the name typed over it, %3 the user list&apos;s entry for a new user (&quot;&lt;New User&gt;&quot;).</extracomment>
        <translation>¿Quieres cambiar el nombre de usuario<byte value="xd"/>
%1 -&gt; %2?<byte value="xd"/>
<byte value="xd"/>
Nota: para añadir un usuario NUEVO, elige<byte value="xd"/>
%3 en la lista de usuarios.</translation>
    </message>
    <message>
        <source>User Name has changed...</source>
        <translation>El nombre de usuario ha cambiado...</translation>
    </message>
    <message>
        <source>The new user cannot be added:<byte value="xd"/>
the database gave no user id!</source>
        <translation>No se puede añadir el nuevo usuario:<byte value="xd"/>
¡la base de datos no devolvió ningún identificador de usuario!</translation>
    </message>
</context>
<context>
    <name>UserWidgets</name>
    <message>
        <source>&lt;New User&gt;</source>
        <extracomment>The entry of the user lists that adds a new user, typed over with the new name. Keep the angle brackets: they tell it from a user&apos;s name.</extracomment>
        <translation>&lt;Nuevo usuario&gt;</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Jugador 3</translation>
    </message>
</context>
</TS>
