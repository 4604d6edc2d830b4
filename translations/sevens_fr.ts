<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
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
        <translation>Réflexion...</translation>
    </message>
    <message>
        <source>No card to lay: pay the pot.</source>
        <translation>Aucune carte à poser&#xa0;: mettez au pot.</translation>
    </message>
    <message>
        <source>%1: your only card.</source>
        <translation>%1&#xa0;: votre seule carte.</translation>
    </message>
    <message>
        <source>%1: wins %2%</source>
        <translation>%1&#xa0;: %2&#xa0;% de victoires</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation>%1&#xa0;: %2&#xa0;%</translation>
    </message>
</context>
<context>
    <name>DatabaseAccess</name>
    <message>
        <source>Fatal Error</source>
        <translation>Erreur fatale</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens</source>
        <translation>Impossible de trouver la base de données actuelle...<byte value="xd"/>
%1&#xa0;!<byte value="xd"/>
<byte value="xd"/>
Fermeture de Sevens</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or the default database...<byte value="xd"/>
%2</source>
        <translation>Impossible de trouver la base de données actuelle...<byte value="xd"/>
%1&#xa0;!<byte value="xd"/>
<byte value="xd"/>
ni la base de données par défaut...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Sevens cannot operate unless it has<byte value="xd"/>
access to the database file MoxBil.mdb!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>Sevens ne peut pas fonctionner sans accès<byte value="xd"/>
au fichier de base de données MoxBil.mdb&#xa0;!<byte value="xd"/>
<byte value="xd"/>
Fermeture de Sevens.</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to the default database...<byte value="xd"/>
%2</source>
        <translation>Impossible de trouver la base de données actuelle...<byte value="xd"/>
%1&#xa0;!<byte value="xd"/>
<byte value="xd"/>
Passage à la base de données par défaut...<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>MOX BIL! Sevens</source>
        <extracomment>The game&apos;s name in the desktop&apos;s menus. Keep &quot;MOX BIL!&quot;; use your language&apos;s own name for the game of Sevens if it has one.</extracomment>
        <translation>MOX BIL! Le Sept</translation>
    </message>
    <message>
        <source>Card Game</source>
        <extracomment>What kind of program this is, in the desktop&apos;s menus.</extracomment>
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <source>Play the card game of Sevens against three computer opponents</source>
        <translation>Jouez au jeu de cartes du Sept contre trois adversaires gérés par l&apos;ordinateur</translation>
    </message>
    <message>
        <source>cards;sevens;fan tan;domino;</source>
        <extracomment>Words a player may search the desktop&apos;s menus with, each ended by a semicolon.</extracomment>
        <translation>cartes;sept;jeu du sept;sevens;fan tan;domino;jeu de cartes;</translation>
    </message>
    <message>
        <source>The card game of Sevens against three computer opponents</source>
        <translation>Le jeu de cartes du Sept contre trois adversaires gérés par l&apos;ordinateur</translation>
    </message>
    <message>
        <source>The traditional card game of Sevens: you against three computer opponents at one table. The holder of the Seven of Hearts opens each hand; after that a player lays a Seven, or a card one rank below or above the run of its suit already on the table. A player who cannot lay a card pays into the pot, and the first to empty the hand takes it.</source>
        <translation>Le jeu de cartes traditionnel du Sept&#xa0;: vous contre trois adversaires gérés par l&apos;ordinateur, à la même table. Celui qui détient le Sept de cœur ouvre chaque manche&#xa0;; ensuite, chaque joueur pose un Sept ou une carte juste au-dessous ou au-dessus de la suite de sa couleur déjà sur la table. Un joueur qui ne peut pas poser de carte met au pot, et le premier à vider sa main remporte le pot.</translation>
    </message>
    <message>
        <source>Money and a pot: everyone starts with $200 and antes each hand</source>
        <translation>De l&apos;argent et un pot&#xa0;: chacun commence avec 200&#xa0;$ et met au pot à chaque manche</translation>
    </message>
    <message>
        <source>Four hands a game, or fewer when someone&apos;s money is gone</source>
        <translation>Quatre manches par partie, moins si un joueur n&apos;a plus d&apos;argent</translation>
    </message>
    <message>
        <source>Opponents at four levels of play, from Easy to Expert</source>
        <translation>Des adversaires de quatre niveaux de jeu, de Facile à Expert</translation>
    </message>
    <message>
        <source>Sound, and animated plays at the speed you choose</source>
        <translation>Du son et des coups animés à la vitesse de votre choix</translation>
    </message>
    <message>
        <source>Users with their own statistics, and a top-ten list</source>
        <translation>Des utilisateurs avec leurs propres statistiques et un Top 10</translation>
    </message>
    <message>
        <source>The table in the middle of a hand</source>
        <extracomment>The caption of the software centre&apos;s picture of the game.</extracomment>
        <translation>La table en cours de manche</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A failed copy of the game&apos;s desktop shortcut: %1 is the error&apos;s number, %2 the system&apos;s description of it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FAbout</name>
    <message>
        <source>About %1...</source>
        <extracomment>The title of the About window; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>À propos de %1...</translation>
    </message>
    <message>
        <source>was written by</source>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;.</extracomment>
        <translation>a été écrit par</translation>
    </message>
    <message>
        <source>for</source>
        <comment>written for the maker</comment>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;: the author wrote the game for the maker.</extracomment>
        <translation>pour</translation>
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
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <extracomment>The title of the window in which the player sets how fast the opponents&apos; cards travel to the table.</extracomment>
        <translation>Vitesse d&apos;animation</translation>
    </message>
    <message>
        <source>Use the scollbar below to adjust the speed your opponents cards are played.</source>
        <extracomment>Above the bar that sets the speed: &quot;scollbar&quot; is the scroll bar.</extracomment>
        <translation>Réglez avec la barre ci-dessous la vitesse à laquelle vos adversaires jouent leurs cartes.</translation>
    </message>
    <message>
        <source>Slowest</source>
        <extracomment>Under the left end of the speed bar: the slowest the opponents&apos; cards travel.</extracomment>
        <translation>Très lente</translation>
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
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Slowest at %1, fastest at %2</source>
        <extracomment>What a screen reader says of the speed bar: the value at its slowest (%1) and fastest (%2) end.</extracomment>
        <translation>La plus lente à %1, la plus rapide à %2</translation>
    </message>
</context>
<context>
    <name>FContact</name>
    <message>
        <source>Contacting %1</source>
        <extracomment>The title of the window with the maker&apos;s addresses; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Contacter %1</translation>
    </message>
    <message>
        <source>You can always contact us.  We welcome your </source>
        <extracomment>The first of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot; Above the maker&apos;s postal, web and e-mail addresses.</extracomment>
        <translation>N&apos;hésitez pas à nous contacter. Vos remarques </translation>
    </message>
    <message>
        <source>your comments and suggestions.</source>
        <extracomment>The second of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot;</extracomment>
        <translation>et suggestions sont les bienvenues.</translation>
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
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>Add BIL! Seven&apos;s Icon to Desktop</source>
        <extracomment>The title of the window that offers to put the game&apos;s icon (a shortcut that starts the game) on the desktop. &quot;BIL! Seven&apos;s&quot; is the program&apos;s name, shortened: keep it as it is.</extracomment>
        <translation>Ajouter l&apos;icône de BIL! Seven&apos;s au bureau</translation>
    </message>
    <message>
        <source>We were wondering?</source>
        <extracomment>The heading of the offer to put the game&apos;s icon on the desktop.</extracomment>
        <translation>Une petite question&#xa0;?</translation>
    </message>
    <message>
        <source>We couldn&apos;t find an icon for MOX</source>
        <extracomment>Two lines that read as one sentence: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>Nous n&apos;avons trouvé aucune icône de MOX</translation>
    </message>
    <message>
        <source>BIL! Sevens on your desktop.</source>
        <extracomment>The second of two lines: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>BIL! Sevens sur votre bureau.</translation>
    </message>
    <message>
        <source>Would you like to add one now?</source>
        <extracomment>Answered by the buttons Yes and No: one means an icon on the desktop that starts the game.</extracomment>
        <translation>Voulez-vous en ajouter une maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>FDistribute</name>
    <message>
        <source>Share %1</source>
        <extracomment>The heading of the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>Partagez %1</translation>
    </message>
    <message>
        <source>You are welcome to give copies of this edition of %1 to your friends, to put it on a web site or a bulletin board, or to include it in a shareware collection, as long as:

• every file goes along, unchanged;
• nothing is charged for the game itself;
• %2 is named as its maker.

For a disk or CD collection sold for more than the cost of the media, please ask us first.</source>
        <extracomment>The terms for passing the game on, written under &quot;Share MOX BIL! Sevens&quot;. %1 is the program&apos;s name, MOX BIL! Sevens; %2 the maker&apos;s name, Fennick Software. Keep the line breaks and the bullets (•).</extracomment>
        <translation>Vous pouvez librement donner des copies de cette version de %1 à vos amis, la mettre sur un site web ou un BBS, ou l&apos;inclure dans une compilation de shareware, à condition que&#xa0;:

• tous les fichiers l&apos;accompagnent, sans modification&#xa0;;
• rien ne soit facturé pour le jeu lui-même&#xa0;;
• %2 soit mentionné comme son éditeur.

Pour une compilation sur disquette ou CD vendue plus cher que le support, merci de nous consulter au préalable.</translation>
    </message>
    <message>
        <source>Distributing %1</source>
        <extracomment>The title of the window with the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>Diffusion de %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>FGameOver</name>
    <message>
        <source>%1 - Game Over</source>
        <extracomment>The title of the window at the end of a game; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - Fin de partie</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money: the first place.</extracomment>
        <translation>Gagnant&#xa0;:</translation>
    </message>
    <message>
        <source>2nd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>2e place&#xa0;:</translation>
    </message>
    <message>
        <source>3rd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>3e place&#xa0;:</translation>
    </message>
    <message>
        <source>4th Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>4e place&#xa0;:</translation>
    </message>
    <message>
        <source>You had help this game, so it stays out of the top ten.</source>
        <extracomment>Shown at the end of a game in which the player asked for suggestions: its score does not enter the top ten list.</extracomment>
        <translation>Partie jouée avec de l&apos;aide&#xa0;: elle n&apos;entre pas dans le Top 10.</translation>
    </message>
    <message>
        <source>Play another game?</source>
        <extracomment>Answered by the buttons Yes, No and New User...</extracomment>
        <translation>Une autre partie&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;New User...</source>
        <extracomment>The third answer to &quot;Play another game?&quot;: another game, played by another user.</extracomment>
        <translation>Nouvel &amp;utilisateur...</translation>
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
        <translation>Fin de manche - Classement actuel</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>Followed by the name of the player who won the hand just played.</extracomment>
        <translation>Gagnant&#xa0;:</translation>
    </message>
    <message>
        <source>Total Pot:</source>
        <extracomment>Followed by the money the hand&apos;s winner takes. The pot is the money in the middle of the table.</extracomment>
        <translation>Total du pot&#xa0;:</translation>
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
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>Well Done!!!</source>
        <translation>Bravo&#xa0;!!!</translation>
    </message>
    <message>
        <source>You have an excellent score!</source>
        <translation>Vous avez fait un excellent score&#xa0;!</translation>
    </message>
    <message>
        <source>You should email it to us and</source>
        <extracomment>Three lines that read as one sentence: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>Envoyez-le-nous par e-mail et</translation>
    </message>
    <message>
        <source>you may be on our next month&apos;s</source>
        <extracomment>The second of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>vous serez peut-être dans notre</translation>
    </message>
    <message>
        <source>International TopTen List.</source>
        <extracomment>The last of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>Top 10 international du mois prochain.</translation>
    </message>
    <message>
        <source>See &quot;File | Send Score&quot; for info.</source>
        <extracomment>&quot;File | Send Score&quot; is the menu entry Send Score... of the main window&apos;s File menu: use the same words as those menus.</extracomment>
        <translation>Voir «&#xa0;Fichier | Envoyer le score&#xa0;».</translation>
    </message>
</context>
<context>
    <name>FHostTable</name>
    <message>
        <source>Host a Table</source>
        <translation>Héberger une table</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Table code:</source>
        <translation>Code de la table&#xa0;:</translation>
    </message>
    <message>
        <source>Left seat:</source>
        <translation>Place de gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Top seat:</source>
        <translation>Place du haut&#xa0;:</translation>
    </message>
    <message>
        <source>Right seat:</source>
        <translation>Place de droite&#xa0;:</translation>
    </message>
    <message>
        <source>Guests join with File, Join a Table. Seats nobody takes are played by the computer.</source>
        <translation>Les invités rejoignent la table par «&#xa0;Fichier | Rejoindre une table&#xa0;». Les places que personne ne prend sont jouées par l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>A seat of the hosted table that no guest has taken.</extracomment>
        <translation>l&apos;ordinateur</translation>
    </message>
</context>
<context>
    <name>FJoinTable</name>
    <message>
        <source>Join a Table</source>
        <translation>Rejoindre une table</translation>
    </message>
    <message>
        <source>as the host&apos;s window shows it</source>
        <extracomment>Shown in the empty address box: what the host&apos;s window shows goes here.</extracomment>
        <translation>telle que l&apos;affiche la fenêtre de l&apos;hôte</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>Table &amp;code:</source>
        <translation>&amp;Code de la table&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Enter the address of the host&apos;s computer.</source>
        <translation>Saisissez l&apos;adresse de l&apos;ordinateur de l&apos;hôte.</translation>
    </message>
    <message>
        <source>The table code is six digits.</source>
        <translation>Le code de la table comporte six chiffres.</translation>
    </message>
</context>
<context>
    <name>FMessage</name>
    <message>
        <source>%1!</source>
        <comment>a card&apos;s name in a rule hint</comment>
        <extracomment>The second line of a rule hint: %1 is a card&apos;s name (&quot;Seven of Hearts&quot;), under &quot;You MUST play the&quot; or &quot;You can play the&quot;.</extracomment>
        <translation>%1&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>You cannot play this card! </source>
        <extracomment>A rule hint shown when the card clicked may not be played; the same words as &quot;You cannot play this card!&quot;, with the layout&apos;s trailing space.</extracomment>
        <translation>Impossible de jouer cette carte&#xa0;! </translation>
    </message>
    <message>
        <source>You do not have any cards</source>
        <extracomment>A rule hint over two lines: &quot;You do not have any cards / to play, so pay the pot!&quot;</extracomment>
        <translation>Vous n&apos;avez aucune carte</translation>
    </message>
    <message>
        <source>to play, so pay the pot!</source>
        <extracomment>The second line of &quot;You do not have any cards / to play, so pay the pot!&quot;. The pot is the money in the middle of the table: a player who cannot lay a card pays into it.</extracomment>
        <translation>à jouer&#xa0;: mettez au pot&#xa0;!</translation>
    </message>
    <message>
        <source>You cannot play this card!</source>
        <extracomment>A rule hint shown when the card clicked may not be played.</extracomment>
        <translation>Impossible de jouer cette carte&#xa0;!</translation>
    </message>
    <message>
        <source>You MUST play the</source>
        <extracomment>A rule hint over two lines: &quot;You MUST play the / Seven of Hearts!&quot;; the second line is the card&apos;s name.</extracomment>
        <translation>Vous DEVEZ jouer le</translation>
    </message>
    <message>
        <source>You can play the</source>
        <extracomment>A rule hint over two lines: &quot;You can play the / Eight of Hearts!&quot;; the second line is the one card the player can play.</extracomment>
        <translation>Vous pouvez jouer&#xa0;:</translation>
    </message>
    <message>
        <source>You have several</source>
        <extracomment>A rule hint over two lines: &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>Vous avez plusieurs</translation>
    </message>
    <message>
        <source>cards you can play!</source>
        <extracomment>The second line of &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>cartes jouables&#xa0;!</translation>
    </message>
</context>
<context>
    <name>FSendScore</name>
    <message>
        <source>%1 copied to %2.<byte value="xd"/>
<byte value="xd"/>
Send as attachment to your email.</source>
        <extracomment>The copy of the game&apos;s database for e-mailing is made. %1 is the file&apos;s name, MoxBil.mdb; %2 the folder it was copied to.</extracomment>
        <translation>%1 copié dans %2.<byte value="xd"/>
<byte value="xd"/>
Joignez-le à votre e-mail.</translation>
    </message>
    <message>
        <source>File Successfully Copied</source>
        <translation>Fichier copié</translation>
    </message>
    <message>
        <source>Unable to copy database file...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
To destination directory...<byte value="xd"/>
%2</source>
        <extracomment>The copy of the game&apos;s database for e-mailing failed. %1 is the database file&apos;s path; %2 the folder it was to be copied to.</extracomment>
        <translation>Impossible de copier le fichier de base de données...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Vers le dossier de destination...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Copy Database File</source>
        <translation>Copie de la base de données</translation>
    </message>
    <message>
        <source>Submitting a Top Score...</source>
        <extracomment>The title of the window that says how to send a top score to the maker.</extracomment>
        <translation>Envoi d&apos;un meilleur score...</translation>
    </message>
    <message>
        <source>Email your score to %1.</source>
        <extracomment>%1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Envoyez votre score par e-mail à %1.</translation>
    </message>
    <message>
        <source>If you are in the Top Ten scores received</source>
        <extracomment>Three lines that read as one sentence: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>Si votre score est parmi les dix meilleurs reçus</translation>
    </message>
    <message>
        <source>for that month, you will be listed in our</source>
        <extracomment>The second of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>ce mois-là, vous figurerez dans notre</translation>
    </message>
    <message>
        <source>International Top Ten List.</source>
        <extracomment>The last of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>Top 10 international.</translation>
    </message>
    <message>
        <source>Send your email to:</source>
        <extracomment>Followed by the maker&apos;s e-mail address for scores.</extracomment>
        <translation>Envoyez votre e-mail à&#xa0;:</translation>
    </message>
    <message>
        <source>and include the following:</source>
        <extracomment>Under the e-mail address: what the e-mail is to say, a numbered list.</extracomment>
        <translation>en y indiquant&#xa0;:</translation>
    </message>
    <message>
        <source>1) Your name</source>
        <extracomment>An item of what the e-mail is to say: the player&apos;s real name.</extracomment>
        <translation>1) Votre nom</translation>
    </message>
    <message>
        <source>2) City / State / Country</source>
        <extracomment>An item of what the e-mail is to say: where the player lives.</extracomment>
        <translation>2) Ville / Région / Pays</translation>
    </message>
    <message>
        <source>3) Your player name (eg. Batman)</source>
        <extracomment>An item of what the e-mail is to say: the name the player plays under in the game. Batman is only an example of such a name.</extracomment>
        <translation>3) Votre nom de joueur (ex.&#xa0;: Batman)</translation>
    </message>
    <message>
        <source>4) Your score</source>
        <extracomment>An item of what the e-mail is to say.</extracomment>
        <translation>4) Votre score</translation>
    </message>
    <message>
        <source>please attach the file &quot;%1&quot; to verify score.</source>
        <extracomment>%1 is the game&apos;s database file, MoxBil.mdb, which the e-mail is to carry.</extracomment>
        <translation>Joignez le fichier «&#xa0;%1&#xa0;» pour que le score soit vérifié.</translation>
    </message>
    <message>
        <source>Copy %1 to... </source>
        <extracomment>The start of a button&apos;s text: the folder the file is copied to follows it. %1 is the game&apos;s database file, MoxBil.mdb.</extracomment>
        <translation>Copier %1 dans... </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>FSevens</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Suggest a &amp;Card</source>
        <translation>Suggérer une &amp;carte</translation>
    </message>
    <message>
        <source>&amp;Play My Hand</source>
        <translation>&amp;Jouer à ma place</translation>
    </message>
    <message>
        <source>&amp;Exit Sevens</source>
        <translation>&amp;Quitter Sevens</translation>
    </message>
    <message>
        <source>&amp;Send Score...</source>
        <translation>&amp;Envoyer le score...</translation>
    </message>
    <message>
        <source>&amp;Top Ten List...</source>
        <translation>&amp;Top 10...</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Utilisateurs</translation>
    </message>
    <message>
        <source>&amp;Edit Users...</source>
        <translation>&amp;Modifier les utilisateurs...</translation>
    </message>
    <message>
        <source>&amp;Change User...</source>
        <translation>&amp;Changer d&apos;utilisateur...</translation>
    </message>
    <message>
        <source>&amp;Your Statistics...</source>
        <translation>&amp;Vos statistiques...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Turn Sound &amp;On</source>
        <translation>Activer le &amp;son</translation>
    </message>
    <message>
        <source>Turn Sound &amp;Off</source>
        <translation>Désactiver le &amp;son</translation>
    </message>
    <message>
        <source>Turn &amp;Animals On</source>
        <translation>Activer les &amp;animaux</translation>
    </message>
    <message>
        <source>Turn A&amp;nimals Off</source>
        <translation>Désactiver les &amp;animaux</translation>
    </message>
    <message>
        <source>&amp;Animation Speed...</source>
        <translation>&amp;Vitesse d&apos;animation...</translation>
    </message>
    <message>
        <source>Four-&amp;Colour Deck</source>
        <translation>Jeu à &amp;quatre couleurs</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The Options submenu that lists the languages the game can speak.</extracomment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language menu: the language the desktop is set to.</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>Comment &amp;jouer...</translation>
    </message>
    <message>
        <source>How to &amp;Contact Us...</source>
        <translation>Nous &amp;contacter...</translation>
    </message>
    <message>
        <source>&amp;About Sevens...</source>
        <translation>À &amp;propos de Sevens...</translation>
    </message>
    <message>
        <source>&amp;Distributing Sevens...</source>
        <translation>&amp;Diffusion de Sevens...</translation>
    </message>
    <message>
        <source>Error Loading Program</source>
        <translation>Erreur lors du chargement du programme</translation>
    </message>
    <message>
        <source>Skill Level: %1</source>
        <translation>Niveau de jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Stats...</source>
        <extracomment>The Users menu&apos;s entry that shows the statistics of the user %1 (the name in capitals).</extracomment>
        <translation>Statistiques de %1...</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit Sevens?</source>
        <translation>Voulez-vous vraiment quitter Sevens&#xa0;?</translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1</source>
        <translation>La partie en cours n&apos;a pas pu être conservée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game you left could not be read (%1) and was discarded.</source>
        <translation>La partie interrompue n&apos;a pas pu être lue (%1) et a été supprimée.</translation>
    </message>
    <message>
        <source>Continue the game you left?</source>
        <translation>Reprendre la partie interrompue&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>&amp;Héberger une table...</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>&amp;Rejoindre une table...</translation>
    </message>
</context>
<context>
    <name>FTopTen</name>
    <message>
        <source>%1 - Top Ten List</source>
        <extracomment>The title of the list of the ten best scores; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - Top 10</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>empty the top ten list</comment>
        <extracomment>The button that empties the top ten list, after asking.</extracomment>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Are you sure that you want<byte value="xd"/>
to clear the top ten list?</source>
        <extracomment>The question the button Clear asks before it empties the list; the line break keeps the box narrow.</extracomment>
        <translation>Voulez-vous vraiment<byte value="xd"/>
effacer le Top 10&#xa0;?</translation>
    </message>
    <message>
        <source>Top Ten List</source>
        <extracomment>The title of the box that asks whether to clear the list of the ten best scores.</extracomment>
        <translation>Top 10</translation>
    </message>
</context>
<context>
    <name>FUserEdit</name>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Add, Edit or Delete Users...</source>
        <translation>Ajouter, modifier ou supprimer des utilisateurs...</translation>
    </message>
    <message>
        <source>Select User:</source>
        <translation>Utilisateurs&#xa0;:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>1er adversaire&#xa0;:</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>2e adversaire&#xa0;:</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>3e adversaire&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Select User</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>User record saved!</source>
        <translation>Utilisateur enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Saving User Information</source>
        <translation>Enregistrement de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>The user record could not be saved!</source>
        <translation>L&apos;utilisateur n&apos;a pas pu être enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Update Database</source>
        <translation>Mise à jour de la base de données</translation>
    </message>
    <message>
        <source>You cannot delete yourself<byte value="xd"/>
since you are the current user!</source>
        <translation>Vous ne pouvez pas vous supprimer&#xa0;:<byte value="xd"/>
vous êtes l&apos;utilisateur actuel&#xa0;!</translation>
    </message>
    <message>
        <source>Do you wish to delete<byte value="xd"/>
%1 as a user?</source>
        <extracomment>%1 is the user&apos;s name.</extracomment>
        <translation>Voulez-vous supprimer<byte value="xd"/>
l&apos;utilisateur %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FUserName</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Your first name:</source>
        <translation>Votre prénom&#xa0;:</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>1er adversaire&#xa0;:</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>2e adversaire&#xa0;:</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>3e adversaire&#xa0;:</translation>
    </message>
    <message>
        <source>Skill Level:</source>
        <extracomment>The level the opponents play: Easy, Medium, Hard or Expert.</extracomment>
        <translation>Niveau de jeu&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FUserStats</name>
    <message>
        <source>%1&apos;s Statistics...</source>
        <extracomment>The window&apos;s caption: %1 is the user&apos;s name.</extracomment>
        <translation>Statistiques de %1...</translation>
    </message>
    <message>
        <source>Your statistics as of today are...</source>
        <translation>Vos statistiques à ce jour...</translation>
    </message>
    <message>
        <source>Total Winnings...</source>
        <translation>Gains totaux...</translation>
    </message>
    <message>
        <source>Total Games Played...</source>
        <translation>Parties jouées...</translation>
    </message>
    <message>
        <source>Average Winnings per Game...</source>
        <translation>Gain moyen par partie...</translation>
    </message>
    <message>
        <source>At any time you can reset your Total Winnings and  </source>
        <extracomment>The first of two lines that make one sentence; the next begins &quot;&amp; Total Games Played&quot;.</extracomment>
        <translation>À tout moment, vous pouvez remettre vos gains totaux  </translation>
    </message>
    <message>
        <source>&amp; Total Games Played to ZERO and start over.</source>
        <extracomment>The second line of the sentence; its &quot;&amp;&quot; reads as &quot;and&quot; (it is no access key).</extracomment>
        <translation>&amp; vos parties jouées à ZÉRO, et tout recommencer.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Starts the user&apos;s totals again from zero.</extracomment>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Are you sure that you wish to reset your totals?</source>
        <translation>Voulez-vous vraiment remettre vos totaux à zéro&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FWantMore</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Want More?...</source>
        <extracomment>The title of the window that offers the full edition of the game.</extracomment>
        <translation>Envie de plus&#xa0;?...</translation>
    </message>
    <message>
        <source>Want More?</source>
        <extracomment>The heading of the offer of the full edition.</extracomment>
        <translation>Envie de plus&#xa0;?</translation>
    </message>
    <message>
        <source>Get the full edition, &quot;%1&quot;, from %2!</source>
        <extracomment>%1 is the full edition&apos;s name, Vantrel; %2 the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Procurez-vous la version complète, «&#xa0;%1&#xa0;», auprès de %2&#xa0;!</translation>
    </message>
    <message>
        <source>It gives you everything in this game, and:</source>
        <extracomment>Followed by a numbered list of what the full edition adds.</extracomment>
        <translation>Elle offre tout ce que propose ce jeu, plus&#xa0;:</translation>
    </message>
    <message>
        <source>2) Four levels of play (different backgrnds)</source>
        <extracomment>An item of the list of what the full edition adds; &quot;backgrnds&quot; is &quot;backgrounds&quot;, shortened to fit the line: each level has a background of its own.</extracomment>
        <translation>2) Quatre niveaux de jeu (fonds différents)</translation>
    </message>
    <message>
        <source>3) The ability to share the Player&apos;s List and</source>
        <extracomment>An item of the list of what the full edition adds, over two lines: &quot;3) The ability to share the Player&apos;s List and / Top Ten List on a network server.&quot;</extracomment>
        <translation>3) Le partage de la liste des joueurs et du</translation>
    </message>
    <message>
        <source>     Top Ten List on a network server.</source>
        <extracomment>The second line of item 3, indented to stand under its first line&apos;s text.</extracomment>
        <translation>     Top 10 sur un serveur réseau.</translation>
    </message>
    <message>
        <source>Visit the web page</source>
        <extracomment>What a screen reader calls the globe button that opens the maker&apos;s web page.</extracomment>
        <translation>Visiter le site web</translation>
    </message>
</context>
<context>
    <name>GuestTable</name>
    <message>
        <source>The table plays by version %1 of the table&apos;s messages, and this program by version %2.</source>
        <translation>La table utilise la version %1 du format des messages, et ce programme la version %2.</translation>
    </message>
    <message>
        <source>That is not the table&apos;s code.</source>
        <translation>Ce n&apos;est pas le code de la table.</translation>
    </message>
    <message>
        <source>Too many wrong codes: try again in %1 seconds.</source>
        <translation>Trop de codes erronés&#xa0;: réessayez dans %1&#xa0;secondes.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>La table est complète.</translation>
    </message>
    <message>
        <source>The host ended the connection: too many messages.</source>
        <translation>L&apos;hôte a mis fin à la connexion&#xa0;: trop de messages.</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>L&apos;hôte a fermé la table.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>How to Play:</source>
        <translation>Comment jouer&#xa0;:</translation>
    </message>
    <message>
        <source>Sevens is a fun, challenging and yet easy to learn game!!!</source>
        <translation>Le Sept est un jeu amusant, stimulant et facile à apprendre&#xa0;!!!</translation>
    </message>
    <message>
        <source>The Rules:</source>
        <translation>Les règles&#xa0;:</translation>
    </message>
    <message>
        <source>The player with the &quot;Seven of Hearts&quot; starts the hand.  When it is your turn you can play any card which is adjacent (above or below) a card that is already played (or) you can play a &quot;Seven&quot; to open up another suit.  If you cannot play then you have to &quot;Pay the Pot&quot;.  The first player to play all of their cards wins the pot.  There are four hands within a game.</source>
        <translation>Le joueur qui a le «&#xa0;Sept de cœur&#xa0;» commence la manche. À votre tour, vous pouvez jouer toute carte voisine (au-dessus ou au-dessous) d&apos;une carte déjà jouée, ou bien jouer un «&#xa0;Sept&#xa0;» pour ouvrir une autre couleur. Si vous ne pouvez pas jouer, vous devez mettre au pot («&#xa0;Payer&#xa0;»). Le premier joueur à poser toutes ses cartes remporte le pot. Une partie compte quatre manches.</translation>
    </message>
    <message>
        <source>The Pot:</source>
        <translation>Le pot&#xa0;:</translation>
    </message>
    <message>
        <source>Each player starts with $200 and then &quot;Pays the Pot&quot; $5 at the beginning of each hand. (automatic)  If you cannot play a card when it is your turn then you have to &quot;Pay the Pot&quot; $5.  At the end of each hand, you  pay the pot an addtional $5 for each card you have left. (automatic)</source>
        <translation>Chaque joueur commence avec 200&#xa0;$, puis met 5&#xa0;$ au pot au début de chaque manche (automatique). Si vous ne pouvez pas jouer de carte à votre tour, vous devez mettre 5&#xa0;$ au pot («&#xa0;Payer&#xa0;»). À la fin de chaque manche, vous mettez 5&#xa0;$ de plus au pot pour chaque carte qui vous reste (automatique).</translation>
    </message>
    <message>
        <source>The Strategy:</source>
        <translation>La stratégie&#xa0;:</translation>
    </message>
    <message>
        <source>The basic strategy of Sevens is to block your opponents from playing, while getting your own cards out.   Here are some guidelines to follow...</source>
        <translation>La stratégie de base du Sept consiste à empêcher vos adversaires de jouer tout en vous débarrassant de vos cartes. Voici quelques conseils à suivre...</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>The BEST card to play is one that leads to one of your other cards of the SAME suit.  You need your opponents to play the cards in between BEFORE you can play your 2nd card, so the sooner you get the 1st card out the better.</source>
        <translation>La MEILLEURE carte à jouer est celle qui mène à une autre de vos cartes de la MÊME couleur. Vos adversaires doivent jouer les cartes intermédiaires AVANT que vous puissiez jouer la 2e, donc plus tôt vous jouez la 1re, mieux c&apos;est.</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>If you do not have any cards to play that lead to other cards then the NEXT best card to play is the one that is the farthest from seven.  ( king - high /  ace - low )</source>
        <translation>Si aucune de vos cartes jouables ne mène à d&apos;autres cartes, la MEILLEURE carte à jouer est ALORS celle qui est la plus éloignée du sept (roi&#xa0;: haute / as&#xa0;: basse).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>MakerInfo</name>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <extracomment>The copyright line of the About window; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Copyright (c) %1. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Each month the top score wins a MOX BIL! prize.</source>
        <extracomment>&quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>Chaque mois, le meilleur score gagne un prix MOX BIL!</translation>
    </message>
    <message>
        <source>Each month the top score</source>
        <extracomment>The first of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>Chaque mois, le meilleur score</translation>
    </message>
    <message>
        <source>wins a MOX BIL! prize.</source>
        <extracomment>The second of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;. &quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>gagne un prix MOX BIL!</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <extracomment>The last of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>Bonne chance&#xa0;!</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>This window hosts a table: it cannot join another at the same time.</source>
        <translation>Cette fenêtre héberge une table&#xa0;: elle ne peut pas en rejoindre une autre en même temps.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>Impossible de copier %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s settings and database: the system names no data folder for this user.</source>
        <translation>Impossible de conserver les réglages et la base de données du jeu&#xa0;: le système n&apos;indique aucun dossier de données pour cet utilisateur.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the game&apos;s settings and database: %2.</source>
        <translation>Impossible de créer le dossier %1 pour les réglages et la base de données du jeu&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SeatPanel</name>
    <message>
        <source>To play</source>
        <extracomment>Said of the seat whose turn it is.</extracomment>
        <translation>C&apos;est son tour</translation>
    </message>
    <message>
        <source>%1&apos;s money: $%2</source>
        <extracomment>%1 is a player&apos;s name, %2 their money in dollars.</extracomment>
        <translation>Argent de %1&#xa0;: %2&#xa0;$</translation>
    </message>
    <message>
        <source>%1&apos;s cards left: %2</source>
        <translation>Cartes restantes de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 paid the pot</source>
        <extracomment>%1 is a player&apos;s name: they had no card to play and paid into the pot.</extracomment>
        <translation>%1 a mis au pot</translation>
    </message>
    <message>
        <source>%1 has not played yet</source>
        <translation>%1 n&apos;a pas encore joué</translation>
    </message>
    <message>
        <source>%1 played the %2</source>
        <extracomment>%1 is a player&apos;s name, %2 a card&apos;s name (&quot;Seven of Hearts&quot;).</extracomment>
        <translation>%1 a joué&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Ini File</source>
        <translation>Fichier INI</translation>
    </message>
    <message>
        <source>Ini Save Error</source>
        <translation>Erreur d&apos;enregistrement du fichier INI</translation>
    </message>
</context>
<context>
    <name>SevensGame</name>
    <message>
        <source>%1 - Level 1 (1st Hand)</source>
        <translation>%1 - Niveau 1 (1re manche)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (2nd Hand)</source>
        <translation>%1 - Niveau 1 (2e manche)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (3rd Hand)</source>
        <translation>%1 - Niveau 1 (3e manche)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (4th Hand)</source>
        <translation>%1 - Niveau 1 (4e manche)</translation>
    </message>
</context>
<context>
    <name>SevensTable</name>
    <message>
        <source>Card table</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Pay the pot when you have no card to play</source>
        <translation>Mettre au pot quand vous n&apos;avez aucune carte à jouer</translation>
    </message>
    <message>
        <source>Pot: $%1</source>
        <extracomment>What a screen reader says of the money in the middle of the table: %1 is the amount in dollars.</extracomment>
        <translation>Pot&#xa0;: %1&#xa0;$</translation>
    </message>
    <message>
        <source>In your hand</source>
        <extracomment>Where a card lies, as a screen reader says it after the card&apos;s name.</extracomment>
        <translation>Dans votre main</translation>
    </message>
    <message>
        <source>On the table</source>
        <translation>Sur la table</translation>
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
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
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
        <translation>Erreur d&apos;accès à la base de données&#xa0;!</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 not found!<byte value="xd"/>
Loading SEVENS using defaults.</source>
        <translation>%1 introuvable&#xa0;!<byte value="xd"/>
Chargement de SEVENS avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>The Sevens Game</source>
        <translation>Le jeu Sevens</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Erreur fatale</translation>
    </message>
    <message>
        <source>Database Path</source>
        <translation>Chemin de la base de données</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>Impossible de trouver le fichier de base de données...<byte value="xd"/>
%1&#xa0;!<byte value="xd"/>
<byte value="xd"/>
Fermeture de Sevens.</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or application database file...<byte value="xd"/>
%2.</source>
        <translation>Impossible de trouver le fichier de base de données...<byte value="xd"/>
%1&#xa0;!<byte value="xd"/>
<byte value="xd"/>
ni le fichier de base de données de l&apos;application...<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Closing Sevens.</source>
        <translation>Fermeture de Sevens.</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to database file...<byte value="xd"/>
%2.</source>
        <translation>Impossible de trouver le fichier de base de données...<byte value="xd"/>
%1&#xa0;!<byte value="xd"/>
<byte value="xd"/>
Passage au fichier de base de données...<byte value="xd"/>
%2.</translation>
    </message>
</context>
<context>
    <name>TableClient</name>
    <message>
        <source>The table did not answer.</source>
        <translation>La table n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The table sent a message this program cannot read: %1</source>
        <translation>La table a envoyé un message que ce programme ne peut pas lire&#xa0;: %1</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>La connexion à la table a été perdue.</translation>
    </message>
    <message>
        <source>The table could not be reached: %1</source>
        <translation>Impossible de joindre la table&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TableHost</name>
    <message>
        <source>The table cannot listen on port %1: %2</source>
        <translation>La table ne peut pas accepter de connexions sur le port %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TablePictures</name>
    <message>
        <source>Pay Pot</source>
        <extracomment>The button a player presses to pay $5 into the pot when no card can be played. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>Payer</translation>
    </message>
    <message>
        <source>More Games!</source>
        <extracomment>The badge on the button that tells about the maker&apos;s other games. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>Plus de jeux&#xa0;!</translation>
    </message>
</context>
<context>
    <name>UserInput</name>
    <message>
        <source>Invalid name</source>
        <translation>Nom non valide</translation>
    </message>
    <message>
        <source>User name cannot contain<byte value="xd"/>
control characters!</source>
        <translation>Le nom d&apos;utilisateur ne peut pas<byte value="xd"/>
contenir de caractères de contrôle&#xa0;!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>Le nom du 1er adversaire ne peut pas<byte value="xd"/>
contenir de caractères de contrôle&#xa0;!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>Le nom du 2e adversaire ne peut pas<byte value="xd"/>
contenir de caractères de contrôle&#xa0;!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>Le nom du 3e adversaire ne peut pas<byte value="xd"/>
contenir de caractères de contrôle&#xa0;!</translation>
    </message>
    <message>
        <source>%1 is not a valid user name!</source>
        <extracomment>%1 is the name as typed (its first 12 characters).</extracomment>
        <translation>%1 n&apos;est pas un nom d&apos;utilisateur valide&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid User Name</source>
        <translation>Nom d&apos;utilisateur non valide</translation>
    </message>
    <message>
        <source>User name cannot be blank!</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be blank!</source>
        <translation>Le nom du 1er adversaire ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be blank!</source>
        <translation>Le nom du 2e adversaire ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be blank!</source>
        <translation>Le nom du 3e adversaire ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>User name cannot be more<byte value="xd"/>
than 12 characters!</source>
        <translation>Le nom d&apos;utilisateur ne peut pas<byte value="xd"/>
dépasser 12 caractères&#xa0;!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>Le nom du 1er adversaire ne peut pas<byte value="xd"/>
dépasser 12 caractères&#xa0;!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>Le nom du 2e adversaire ne peut pas<byte value="xd"/>
dépasser 12 caractères&#xa0;!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>Le nom du 3e adversaire ne peut pas<byte value="xd"/>
dépasser 12 caractères&#xa0;!</translation>
    </message>
    <message>
        <source>Skilllevel is invalid!</source>
        <extracomment>The opponents&apos; level (Easy, Medium, Hard or Expert) is not one the game knows.</extracomment>
        <translation>Le niveau de jeu n&apos;est pas valide&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid SkillLevel</source>
        <translation>Niveau de jeu non valide</translation>
    </message>
    <message>
        <source>Do you wish to change the user<byte value="xd"/>
name %1 -&gt; %2?<byte value="xd"/>
<byte value="xd"/>
Note: To add a NEW user select<byte value="xd"/>
%3 from the user list.</source>
        <extracomment>%1 is the user&apos;s name, %2 the name typed over it, %3 the user list&apos;s entry for a new user (&quot;&lt;New User&gt;&quot;).</extracomment>
        <translation>Voulez-vous changer le nom d&apos;utilisateur<byte value="xd"/>
%1 -&gt; %2&#xa0;?<byte value="xd"/>
<byte value="xd"/>
Remarque&#xa0;: pour ajouter un NOUVEL utilisateur,<byte value="xd"/>
choisissez %3 dans la liste des utilisateurs.</translation>
    </message>
    <message>
        <source>User Name has changed...</source>
        <translation>Nom d&apos;utilisateur modifié...</translation>
    </message>
    <message>
        <source>The new user cannot be added:<byte value="xd"/>
the database gave no user id!</source>
        <translation>Impossible d&apos;ajouter le nouvel utilisateur&#xa0;:<byte value="xd"/>
la base de données n&apos;a fourni aucun identifiant&#xa0;!</translation>
    </message>
</context>
<context>
    <name>UserWidgets</name>
    <message>
        <source>&lt;New User&gt;</source>
        <extracomment>The entry of the user lists that adds a new user, typed over with the new name. Keep the angle brackets: they tell it from a user&apos;s name.</extracomment>
        <translation>&lt;Nouvel utilisateur&gt;</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Joueur 3</translation>
    </message>
</context>
</TS>
