<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>Ás</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro</translation>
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
        <translation>Sete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Oito</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valete</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rei</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ouros</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Copas</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Espadas</translation>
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
        <translation>Nenhuma carta para jogar: pague ao pote.</translation>
    </message>
    <message>
        <source>%1: your only card.</source>
        <translation>%1: sua única carta.</translation>
    </message>
    <message>
        <source>%1: wins %2%</source>
        <translation>%1: %2% de vitórias</translation>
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
        <translation>Erro fatal</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens</source>
        <translation>Não foi possível localizar o banco de dados atual...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Fechando o Sevens</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or the default database...<byte value="xd"/>
%2</source>
        <translation>Não foi possível localizar o banco de dados atual...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
nem o banco de dados padrão...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Sevens cannot operate unless it has<byte value="xd"/>
access to the database file MoxBil.mdb!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>O Sevens só funciona se tiver acesso<byte value="xd"/>
ao arquivo de banco de dados MoxBil.mdb!<byte value="xd"/>
<byte value="xd"/>
Fechando o Sevens.</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to the default database...<byte value="xd"/>
%2</source>
        <translation>Não foi possível localizar o banco de dados atual...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Passando para o banco de dados padrão...<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>MOX BIL! Sevens</source>
        <extracomment>The game&apos;s name in the desktop&apos;s menus. Keep &quot;MOX BIL!&quot;; use your language&apos;s own name for the game of Sevens if it has one.</extracomment>
        <translation>MOX BIL! Sevens</translation>
    </message>
    <message>
        <source>Card Game</source>
        <extracomment>What kind of program this is, in the desktop&apos;s menus.</extracomment>
        <translation>Jogo de cartas</translation>
    </message>
    <message>
        <source>Play the card game of Sevens against three computer opponents</source>
        <translation>Dispute o jogo de cartas Sevens contra três adversários controlados pelo computador</translation>
    </message>
    <message>
        <source>cards;sevens;fan tan;domino;</source>
        <extracomment>Words a player may search the desktop&apos;s menus with, each ended by a semicolon.</extracomment>
        <translation>cartas;baralho;jogo de cartas;sevens;sete;fan tan;dominó;</translation>
    </message>
    <message>
        <source>The card game of Sevens against three computer opponents</source>
        <translation>O jogo de cartas Sevens contra três adversários controlados pelo computador</translation>
    </message>
    <message>
        <source>The traditional card game of Sevens: you against three computer opponents at one table. The holder of the Seven of Hearts opens each hand; after that a player lays a Seven, or a card one rank below or above the run of its suit already on the table. A player who cannot lay a card pays into the pot, and the first to empty the hand takes it.</source>
        <translation>O tradicional jogo de cartas Sevens: você contra três adversários controlados pelo computador na mesma mesa. Quem tem o Sete de Copas abre cada mão; depois, cada jogador baixa um Sete ou uma carta logo abaixo ou acima da sequência do seu naipe que já está na mesa. Quem não puder baixar uma carta paga ao pote, e o primeiro a esvaziar a mão leva o pote.</translation>
    </message>
    <message>
        <source>Money and a pot: everyone starts with $200 and antes each hand</source>
        <translation>Dinheiro e pote: todos começam com $200 e pagam uma entrada a cada mão</translation>
    </message>
    <message>
        <source>Four hands a game, or fewer when someone&apos;s money is gone</source>
        <translation>Quatro mãos por partida, ou menos se alguém ficar sem dinheiro</translation>
    </message>
    <message>
        <source>Opponents at four levels of play, from Easy to Expert</source>
        <translation>Adversários em quatro níveis de jogo, de Fácil a Especialista</translation>
    </message>
    <message>
        <source>Sound, and animated plays at the speed you choose</source>
        <translation>Som e jogadas animadas na velocidade que você escolher</translation>
    </message>
    <message>
        <source>Users with their own statistics, and a top-ten list</source>
        <translation>Usuários com estatísticas próprias e uma lista dos 10 melhores</translation>
    </message>
    <message>
        <source>The table in the middle of a hand</source>
        <extracomment>The caption of the software centre&apos;s picture of the game.</extracomment>
        <translation>A mesa no meio de uma mão</translation>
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
        <translation>Sobre o %1...</translation>
    </message>
    <message>
        <source>was written by</source>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;.</extracomment>
        <translation>foi escrito por</translation>
    </message>
    <message>
        <source>for</source>
        <comment>written for the maker</comment>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;: the author wrote the game for the maker.</extracomment>
        <translation>para</translation>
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
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <extracomment>The title of the window in which the player sets how fast the opponents&apos; cards travel to the table.</extracomment>
        <translation>Velocidade da animação</translation>
    </message>
    <message>
        <source>Use the scollbar below to adjust the speed your opponents cards are played.</source>
        <extracomment>Above the bar that sets the speed: &quot;scollbar&quot; is the scroll bar.</extracomment>
        <translation>Use a barra abaixo para ajustar a velocidade com que os adversários jogam.</translation>
    </message>
    <message>
        <source>Slowest</source>
        <extracomment>Under the left end of the speed bar: the slowest the opponents&apos; cards travel.</extracomment>
        <translation>Mais lenta</translation>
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
        <translation>Mais rápida</translation>
    </message>
    <message>
        <source>Slowest at %1, fastest at %2</source>
        <extracomment>What a screen reader says of the speed bar: the value at its slowest (%1) and fastest (%2) end.</extracomment>
        <translation>Mais lenta em %1, mais rápida em %2</translation>
    </message>
</context>
<context>
    <name>FContact</name>
    <message>
        <source>Contacting %1</source>
        <extracomment>The title of the window with the maker&apos;s addresses; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Fale com a %1</translation>
    </message>
    <message>
        <source>You can always contact us.  We welcome your </source>
        <extracomment>The first of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot; Above the maker&apos;s postal, web and e-mail addresses.</extracomment>
        <translation>Você sempre pode falar conosco.  Seus comentários </translation>
    </message>
    <message>
        <source>your comments and suggestions.</source>
        <extracomment>The second of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot;</extracomment>
        <translation>e sugestões são bem-vindos.</translation>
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
        <translation>Não perguntar novamente</translation>
    </message>
    <message>
        <source>Add BIL! Seven&apos;s Icon to Desktop</source>
        <extracomment>The title of the window that offers to put the game&apos;s icon (a shortcut that starts the game) on the desktop. &quot;BIL! Seven&apos;s&quot; is the program&apos;s name, shortened: keep it as it is.</extracomment>
        <translation>Adicionar ícone do BIL! Seven&apos;s à área de trabalho</translation>
    </message>
    <message>
        <source>We were wondering?</source>
        <extracomment>The heading of the offer to put the game&apos;s icon on the desktop.</extracomment>
        <translation>Só uma pergunta...</translation>
    </message>
    <message>
        <source>We couldn&apos;t find an icon for MOX</source>
        <extracomment>Two lines that read as one sentence: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>Não encontramos um ícone do MOX</translation>
    </message>
    <message>
        <source>BIL! Sevens on your desktop.</source>
        <extracomment>The second of two lines: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>BIL! Sevens na sua área de trabalho.</translation>
    </message>
    <message>
        <source>Would you like to add one now?</source>
        <extracomment>Answered by the buttons Yes and No: one means an icon on the desktop that starts the game.</extracomment>
        <translation>Deseja adicionar um agora?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>FDistribute</name>
    <message>
        <source>Share %1</source>
        <extracomment>The heading of the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>Compartilhe o %1</translation>
    </message>
    <message>
        <source>You are welcome to give copies of this edition of %1 to your friends, to put it on a web site or a bulletin board, or to include it in a shareware collection, as long as:

• every file goes along, unchanged;
• nothing is charged for the game itself;
• %2 is named as its maker.

For a disk or CD collection sold for more than the cost of the media, please ask us first.</source>
        <extracomment>The terms for passing the game on, written under &quot;Share MOX BIL! Sevens&quot;. %1 is the program&apos;s name, MOX BIL! Sevens; %2 the maker&apos;s name, Fennick Software. Keep the line breaks and the bullets (•).</extracomment>
        <translation>Fique à vontade para dar cópias desta edição do %1 aos seus amigos, publicá-la num site ou numa BBS, ou incluí-la numa coletânea de shareware, desde que:

• todos os arquivos a acompanhem, sem alterações;
• nada seja cobrado pelo jogo em si;
• a %2 seja citada como sua criadora.

Para coletâneas em disquete ou CD vendidas por mais do que o custo da mídia, consulte-nos antes.</translation>
    </message>
    <message>
        <source>Distributing %1</source>
        <extracomment>The title of the window with the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>Distribuição do %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>FGameOver</name>
    <message>
        <source>%1 - Game Over</source>
        <extracomment>The title of the window at the end of a game; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - Fim da partida</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money: the first place.</extracomment>
        <translation>Vencedor:</translation>
    </message>
    <message>
        <source>2nd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>2º lugar:</translation>
    </message>
    <message>
        <source>3rd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>3º lugar:</translation>
    </message>
    <message>
        <source>4th Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>4º lugar:</translation>
    </message>
    <message>
        <source>You had help this game, so it stays out of the top ten.</source>
        <extracomment>Shown at the end of a game in which the player asked for suggestions: its score does not enter the top ten list.</extracomment>
        <translation>Você teve ajuda nesta partida, por isso ela fica fora da lista dos 10 melhores.</translation>
    </message>
    <message>
        <source>Play another game?</source>
        <extracomment>Answered by the buttons Yes, No and New User...</extracomment>
        <translation>Jogar outra partida?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;New User...</source>
        <extracomment>The third answer to &quot;Play another game?&quot;: another game, played by another user.</extracomment>
        <translation>Novo &amp;usuário...</translation>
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
        <translation>Fim da mão - Classificação atual</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>Followed by the name of the player who won the hand just played.</extracomment>
        <translation>Vencedor:</translation>
    </message>
    <message>
        <source>Total Pot:</source>
        <extracomment>Followed by the money the hand&apos;s winner takes. The pot is the money in the middle of the table.</extracomment>
        <translation>Pote total:</translation>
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
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>Well Done!!!</source>
        <translation>Muito bem!!!</translation>
    </message>
    <message>
        <source>You have an excellent score!</source>
        <translation>Você fez uma pontuação excelente!</translation>
    </message>
    <message>
        <source>You should email it to us and</source>
        <extracomment>Three lines that read as one sentence: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>Envie-a para nós por e-mail e</translation>
    </message>
    <message>
        <source>you may be on our next month&apos;s</source>
        <extracomment>The second of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>no mês que vem você pode estar na</translation>
    </message>
    <message>
        <source>International TopTen List.</source>
        <extracomment>The last of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>Lista Internacional dos 10 Melhores.</translation>
    </message>
    <message>
        <source>See &quot;File | Send Score&quot; for info.</source>
        <extracomment>&quot;File | Send Score&quot; is the menu entry Send Score... of the main window&apos;s File menu: use the same words as those menus.</extracomment>
        <translation>Veja &quot;Arquivo | Enviar pontuação&quot; para saber mais.</translation>
    </message>
</context>
<context>
    <name>FHostTable</name>
    <message>
        <source>Host a Table</source>
        <translation>Abrir uma mesa</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Table code:</source>
        <translation>Código da mesa:</translation>
    </message>
    <message>
        <source>Left seat:</source>
        <translation>Lugar da esquerda:</translation>
    </message>
    <message>
        <source>Top seat:</source>
        <translation>Lugar de cima:</translation>
    </message>
    <message>
        <source>Right seat:</source>
        <translation>Lugar da direita:</translation>
    </message>
    <message>
        <source>Guests join with File, Join a Table. Seats nobody takes are played by the computer.</source>
        <translation>Os convidados entram por &quot;Arquivo | Entrar em uma mesa&quot;. O computador joga nos lugares que ninguém ocupar.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>A seat of the hosted table that no guest has taken.</extracomment>
        <translation>o computador</translation>
    </message>
</context>
<context>
    <name>FJoinTable</name>
    <message>
        <source>Join a Table</source>
        <translation>Entrar em uma mesa</translation>
    </message>
    <message>
        <source>as the host&apos;s window shows it</source>
        <extracomment>Shown in the empty address box: what the host&apos;s window shows goes here.</extracomment>
        <translation>como aparece na janela do anfitrião</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <source>Table &amp;code:</source>
        <translation>Código da &amp;mesa:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>En&amp;trar</translation>
    </message>
    <message>
        <source>Enter the address of the host&apos;s computer.</source>
        <translation>Digite o endereço do computador do anfitrião.</translation>
    </message>
    <message>
        <source>The table code is six digits.</source>
        <translation>O código da mesa tem seis dígitos.</translation>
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
        <translation>Você não pode jogar esta carta! </translation>
    </message>
    <message>
        <source>You do not have any cards</source>
        <extracomment>A rule hint over two lines: &quot;You do not have any cards / to play, so pay the pot!&quot;</extracomment>
        <translation>Você não tem nenhuma carta</translation>
    </message>
    <message>
        <source>to play, so pay the pot!</source>
        <extracomment>The second line of &quot;You do not have any cards / to play, so pay the pot!&quot;. The pot is the money in the middle of the table: a player who cannot lay a card pays into it.</extracomment>
        <translation>para jogar: pague ao pote!</translation>
    </message>
    <message>
        <source>You cannot play this card!</source>
        <extracomment>A rule hint shown when the card clicked may not be played.</extracomment>
        <translation>Você não pode jogar esta carta!</translation>
    </message>
    <message>
        <source>You MUST play the</source>
        <extracomment>A rule hint over two lines: &quot;You MUST play the / Seven of Hearts!&quot;; the second line is the card&apos;s name.</extracomment>
        <translation>Você DEVE jogar:</translation>
    </message>
    <message>
        <source>You can play the</source>
        <extracomment>A rule hint over two lines: &quot;You can play the / Eight of Hearts!&quot;; the second line is the one card the player can play.</extracomment>
        <translation>Você pode jogar:</translation>
    </message>
    <message>
        <source>You have several</source>
        <extracomment>A rule hint over two lines: &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>Você tem várias</translation>
    </message>
    <message>
        <source>cards you can play!</source>
        <extracomment>The second line of &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>cartas que pode jogar!</translation>
    </message>
</context>
<context>
    <name>FSendScore</name>
    <message>
        <source>%1 copied to %2.<byte value="xd"/>
<byte value="xd"/>
Send as attachment to your email.</source>
        <extracomment>The copy of the game&apos;s database for e-mailing is made. %1 is the file&apos;s name, MoxBil.mdb; %2 the folder it was copied to.</extracomment>
        <translation>%1 copiado para %2.<byte value="xd"/>
<byte value="xd"/>
Envie-o como anexo no seu e-mail.</translation>
    </message>
    <message>
        <source>File Successfully Copied</source>
        <translation>Arquivo copiado com sucesso</translation>
    </message>
    <message>
        <source>Unable to copy database file...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
To destination directory...<byte value="xd"/>
%2</source>
        <extracomment>The copy of the game&apos;s database for e-mailing failed. %1 is the database file&apos;s path; %2 the folder it was to be copied to.</extracomment>
        <translation>Não foi possível copiar o arquivo do banco de dados...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Para a pasta de destino...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Copy Database File</source>
        <translation>Copiar arquivo do banco de dados</translation>
    </message>
    <message>
        <source>Submitting a Top Score...</source>
        <extracomment>The title of the window that says how to send a top score to the maker.</extracomment>
        <translation>Enviar uma pontuação recorde...</translation>
    </message>
    <message>
        <source>Email your score to %1.</source>
        <extracomment>%1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Envie sua pontuação por e-mail para a %1.</translation>
    </message>
    <message>
        <source>If you are in the Top Ten scores received</source>
        <extracomment>Three lines that read as one sentence: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>Se você estiver entre as 10 melhores pontuações</translation>
    </message>
    <message>
        <source>for that month, you will be listed in our</source>
        <extracomment>The second of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>recebidas no mês, vai aparecer na nossa</translation>
    </message>
    <message>
        <source>International Top Ten List.</source>
        <extracomment>The last of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>Lista Internacional dos 10 Melhores.</translation>
    </message>
    <message>
        <source>Send your email to:</source>
        <extracomment>Followed by the maker&apos;s e-mail address for scores.</extracomment>
        <translation>Envie seu e-mail para:</translation>
    </message>
    <message>
        <source>and include the following:</source>
        <extracomment>Under the e-mail address: what the e-mail is to say, a numbered list.</extracomment>
        <translation>e inclua o seguinte:</translation>
    </message>
    <message>
        <source>1) Your name</source>
        <extracomment>An item of what the e-mail is to say: the player&apos;s real name.</extracomment>
        <translation>1) Seu nome</translation>
    </message>
    <message>
        <source>2) City / State / Country</source>
        <extracomment>An item of what the e-mail is to say: where the player lives.</extracomment>
        <translation>2) Cidade / Estado / País</translation>
    </message>
    <message>
        <source>3) Your player name (eg. Batman)</source>
        <extracomment>An item of what the e-mail is to say: the name the player plays under in the game. Batman is only an example of such a name.</extracomment>
        <translation>3) Seu nome de jogador (ex.: Batman)</translation>
    </message>
    <message>
        <source>4) Your score</source>
        <extracomment>An item of what the e-mail is to say.</extracomment>
        <translation>4) Sua pontuação</translation>
    </message>
    <message>
        <source>please attach the file &quot;%1&quot; to verify score.</source>
        <extracomment>%1 is the game&apos;s database file, MoxBil.mdb, which the e-mail is to carry.</extracomment>
        <translation>anexe o arquivo &quot;%1&quot; para confirmar a pontuação.</translation>
    </message>
    <message>
        <source>Copy %1 to... </source>
        <extracomment>The start of a button&apos;s text: the folder the file is copied to follows it. %1 is the game&apos;s database file, MoxBil.mdb.</extracomment>
        <translation>Copiar %1 para... </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>FSevens</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>Suggest a &amp;Card</source>
        <translation>Sugerir uma &amp;carta</translation>
    </message>
    <message>
        <source>&amp;Play My Hand</source>
        <translation>&amp;Jogar minha mão</translation>
    </message>
    <message>
        <source>&amp;Exit Sevens</source>
        <translation>&amp;Sair do Sevens</translation>
    </message>
    <message>
        <source>&amp;Send Score...</source>
        <translation>&amp;Enviar pontuação...</translation>
    </message>
    <message>
        <source>&amp;Top Ten List...</source>
        <translation>&amp;Lista dos 10 melhores...</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Usuários</translation>
    </message>
    <message>
        <source>&amp;Edit Users...</source>
        <translation>&amp;Editar usuários...</translation>
    </message>
    <message>
        <source>&amp;Change User...</source>
        <translation>&amp;Trocar de usuário...</translation>
    </message>
    <message>
        <source>&amp;Your Statistics...</source>
        <translation>&amp;Suas estatísticas...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Turn Sound &amp;On</source>
        <translation>Ativar &amp;som</translation>
    </message>
    <message>
        <source>Turn Sound &amp;Off</source>
        <translation>Desativar &amp;som</translation>
    </message>
    <message>
        <source>Turn &amp;Animals On</source>
        <translation>Ativar &amp;animais</translation>
    </message>
    <message>
        <source>Turn A&amp;nimals Off</source>
        <translation>Desativar &amp;animais</translation>
    </message>
    <message>
        <source>&amp;Animation Speed...</source>
        <translation>&amp;Velocidade da animação...</translation>
    </message>
    <message>
        <source>Four-&amp;Colour Deck</source>
        <translation>Baralho de quatro &amp;cores</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The Options submenu that lists the languages the game can speak.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language menu: the language the desktop is set to.</extracomment>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>&amp;Como jogar...</translation>
    </message>
    <message>
        <source>How to &amp;Contact Us...</source>
        <translation>&amp;Fale conosco...</translation>
    </message>
    <message>
        <source>&amp;About Sevens...</source>
        <translation>&amp;Sobre o Sevens...</translation>
    </message>
    <message>
        <source>&amp;Distributing Sevens...</source>
        <translation>&amp;Distribuição do Sevens...</translation>
    </message>
    <message>
        <source>Error Loading Program</source>
        <translation>Erro ao carregar o programa</translation>
    </message>
    <message>
        <source>Skill Level: %1</source>
        <translation>Nível de habilidade: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Stats...</source>
        <extracomment>The Users menu&apos;s entry that shows the statistics of the user %1 (the name in capitals).</extracomment>
        <translation>Estatísticas de %1...</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit Sevens?</source>
        <translation>Tem certeza de que deseja sair do Sevens?</translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1</source>
        <translation>Não foi possível guardar a partida em andamento: %1</translation>
    </message>
    <message>
        <source>The game you left could not be read (%1) and was discarded.</source>
        <translation>Não foi possível ler a partida que você deixou (%1); ela foi descartada.</translation>
    </message>
    <message>
        <source>Continue the game you left?</source>
        <translation>Continuar a partida que você deixou?</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>&amp;Abrir uma mesa...</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>Entrar em uma &amp;mesa...</translation>
    </message>
</context>
<context>
    <name>FTopTen</name>
    <message>
        <source>%1 - Top Ten List</source>
        <extracomment>The title of the list of the ten best scores; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - Lista dos 10 melhores</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>empty the top ten list</comment>
        <extracomment>The button that empties the top ten list, after asking.</extracomment>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Are you sure that you want<byte value="xd"/>
to clear the top ten list?</source>
        <extracomment>The question the button Clear asks before it empties the list; the line break keeps the box narrow.</extracomment>
        <translation>Tem certeza de que deseja limpar<byte value="xd"/>
a lista dos 10 melhores?</translation>
    </message>
    <message>
        <source>Top Ten List</source>
        <extracomment>The title of the box that asks whether to clear the list of the ten best scores.</extracomment>
        <translation>Lista dos 10 melhores</translation>
    </message>
</context>
<context>
    <name>FUserEdit</name>
    <message>
        <source>Delete User</source>
        <translation>Excluir usuário</translation>
    </message>
    <message>
        <source>Add, Edit or Delete Users...</source>
        <translation>Adicionar, editar ou excluir usuários...</translation>
    </message>
    <message>
        <source>Select User:</source>
        <translation>Selecione o usuário:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome do usuário:</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>1º adversário:</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>2º adversário:</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>3º adversário:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Select User</source>
        <translation>Selecionar usuário</translation>
    </message>
    <message>
        <source>User record saved!</source>
        <translation>Cadastro do usuário salvo!</translation>
    </message>
    <message>
        <source>Saving User Information</source>
        <translation>Salvando os dados do usuário</translation>
    </message>
    <message>
        <source>The user record could not be saved!</source>
        <translation>Não foi possível salvar o cadastro do usuário!</translation>
    </message>
    <message>
        <source>Update Database</source>
        <translation>Atualizar banco de dados</translation>
    </message>
    <message>
        <source>You cannot delete yourself<byte value="xd"/>
since you are the current user!</source>
        <translation>Você não pode excluir a si mesmo,<byte value="xd"/>
pois é o usuário atual!</translation>
    </message>
    <message>
        <source>Do you wish to delete<byte value="xd"/>
%1 as a user?</source>
        <extracomment>%1 is the user&apos;s name.</extracomment>
        <translation>Deseja excluir o usuário<byte value="xd"/>
%1?</translation>
    </message>
</context>
<context>
    <name>FUserName</name>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Your first name:</source>
        <translation>Seu primeiro nome:</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>1º adversário:</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>2º adversário:</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>3º adversário:</translation>
    </message>
    <message>
        <source>Skill Level:</source>
        <extracomment>The level the opponents play: Easy, Medium, Hard or Expert.</extracomment>
        <translation>Nível de habilidade:</translation>
    </message>
</context>
<context>
    <name>FUserStats</name>
    <message>
        <source>%1&apos;s Statistics...</source>
        <extracomment>The window&apos;s caption: %1 is the user&apos;s name.</extracomment>
        <translation>Estatísticas de %1...</translation>
    </message>
    <message>
        <source>Your statistics as of today are...</source>
        <translation>Suas estatísticas até hoje são...</translation>
    </message>
    <message>
        <source>Total Winnings...</source>
        <translation>Total de ganhos...</translation>
    </message>
    <message>
        <source>Total Games Played...</source>
        <translation>Total de partidas...</translation>
    </message>
    <message>
        <source>Average Winnings per Game...</source>
        <translation>Média de ganhos por partida...</translation>
    </message>
    <message>
        <source>At any time you can reset your Total Winnings and  </source>
        <extracomment>The first of two lines that make one sentence; the next begins &quot;&amp; Total Games Played&quot;.</extracomment>
        <translation>A qualquer momento você pode levar o total de ganhos  </translation>
    </message>
    <message>
        <source>&amp; Total Games Played to ZERO and start over.</source>
        <extracomment>The second line of the sentence; its &quot;&amp;&quot; reads as &quot;and&quot; (it is no access key).</extracomment>
        <translation>&amp; o total de partidas a ZERO e recomeçar.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Starts the user&apos;s totals again from zero.</extracomment>
        <translation>&amp;Zerar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Are you sure that you wish to reset your totals?</source>
        <translation>Tem certeza de que deseja zerar seus totais?</translation>
    </message>
</context>
<context>
    <name>FWantMore</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Want More?...</source>
        <extracomment>The title of the window that offers the full edition of the game.</extracomment>
        <translation>Quer mais?...</translation>
    </message>
    <message>
        <source>Want More?</source>
        <extracomment>The heading of the offer of the full edition.</extracomment>
        <translation>Quer mais?</translation>
    </message>
    <message>
        <source>Get the full edition, &quot;%1&quot;, from %2!</source>
        <extracomment>%1 is the full edition&apos;s name, Vantrel; %2 the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Adquira a edição completa, &quot;%1&quot;, da %2!</translation>
    </message>
    <message>
        <source>It gives you everything in this game, and:</source>
        <extracomment>Followed by a numbered list of what the full edition adds.</extracomment>
        <translation>Ela traz tudo o que há neste jogo, e mais:</translation>
    </message>
    <message>
        <source>2) Four levels of play (different backgrnds)</source>
        <extracomment>An item of the list of what the full edition adds; &quot;backgrnds&quot; is &quot;backgrounds&quot;, shortened to fit the line: each level has a background of its own.</extracomment>
        <translation>2) Quatro níveis de jogo (fundos diferentes)</translation>
    </message>
    <message>
        <source>3) The ability to share the Player&apos;s List and</source>
        <extracomment>An item of the list of what the full edition adds, over two lines: &quot;3) The ability to share the Player&apos;s List and / Top Ten List on a network server.&quot;</extracomment>
        <translation>3) Compartilhar a lista de jogadores e a lista</translation>
    </message>
    <message>
        <source>     Top Ten List on a network server.</source>
        <extracomment>The second line of item 3, indented to stand under its first line&apos;s text.</extracomment>
        <translation>     dos 10 melhores num servidor de rede.</translation>
    </message>
    <message>
        <source>Visit the web page</source>
        <extracomment>What a screen reader calls the globe button that opens the maker&apos;s web page.</extracomment>
        <translation>Visitar o site</translation>
    </message>
</context>
<context>
    <name>GuestTable</name>
    <message>
        <source>The table plays by version %1 of the table&apos;s messages, and this program by version %2.</source>
        <translation>A mesa usa a versão %1 do formato de mensagens, e este programa, a versão %2.</translation>
    </message>
    <message>
        <source>That is not the table&apos;s code.</source>
        <translation>Esse não é o código da mesa.</translation>
    </message>
    <message>
        <source>Too many wrong codes: try again in %1 seconds.</source>
        <translation>Códigos errados demais: tente de novo em %1 segundos.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>A mesa está cheia.</translation>
    </message>
    <message>
        <source>The host ended the connection: too many messages.</source>
        <translation>O anfitrião encerrou a conexão: mensagens demais.</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>O anfitrião fechou a mesa.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>How to Play:</source>
        <translation>Como jogar:</translation>
    </message>
    <message>
        <source>Sevens is a fun, challenging and yet easy to learn game!!!</source>
        <translation>Sevens é um jogo divertido, desafiador e fácil de aprender!!!</translation>
    </message>
    <message>
        <source>The Rules:</source>
        <translation>As regras:</translation>
    </message>
    <message>
        <source>The player with the &quot;Seven of Hearts&quot; starts the hand.  When it is your turn you can play any card which is adjacent (above or below) a card that is already played (or) you can play a &quot;Seven&quot; to open up another suit.  If you cannot play then you have to &quot;Pay the Pot&quot;.  The first player to play all of their cards wins the pot.  There are four hands within a game.</source>
        <translation>Quem tem o &quot;Sete de Copas&quot; começa a mão.  Na sua vez, você pode jogar qualquer carta vizinha (acima ou abaixo) de uma carta já jogada (ou) jogar um &quot;Sete&quot; para abrir outro naipe.  Se não puder jogar, você tem que &quot;Pagar ao Pote&quot;.  O primeiro a jogar todas as suas cartas ganha o pote.  Cada partida tem quatro mãos.</translation>
    </message>
    <message>
        <source>The Pot:</source>
        <translation>O pote:</translation>
    </message>
    <message>
        <source>Each player starts with $200 and then &quot;Pays the Pot&quot; $5 at the beginning of each hand. (automatic)  If you cannot play a card when it is your turn then you have to &quot;Pay the Pot&quot; $5.  At the end of each hand, you  pay the pot an addtional $5 for each card you have left. (automatic)</source>
        <translation>Cada jogador começa com $200 e paga $5 ao pote no início de cada mão. (automático)  Se não puder jogar uma carta na sua vez, você tem que &quot;Pagar ao Pote&quot;: $5.  No fim de cada mão, você paga ao pote mais $5 por carta que sobrou. (automático)</translation>
    </message>
    <message>
        <source>The Strategy:</source>
        <translation>A estratégia:</translation>
    </message>
    <message>
        <source>The basic strategy of Sevens is to block your opponents from playing, while getting your own cards out.   Here are some guidelines to follow...</source>
        <translation>A estratégia básica do Sevens é impedir os adversários de jogar enquanto você se livra das suas cartas.   Veja algumas dicas...</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>The BEST card to play is one that leads to one of your other cards of the SAME suit.  You need your opponents to play the cards in between BEFORE you can play your 2nd card, so the sooner you get the 1st card out the better.</source>
        <translation>A MELHOR carta a jogar é a que leva a outra carta sua do MESMO naipe.  Os adversários precisam jogar as cartas do meio ANTES que você possa jogar a 2ª carta; por isso, quanto antes sair a 1ª, melhor.</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>If you do not have any cards to play that lead to other cards then the NEXT best card to play is the one that is the farthest from seven.  ( king - high /  ace - low )</source>
        <translation>Se nenhuma carta que você pode jogar leva a outras cartas suas, a SEGUNDA melhor carta é a mais distante do sete.  ( rei - alta /  ás - baixa )</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>MakerInfo</name>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <extracomment>The copyright line of the About window; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>Copyright (c) %1. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Each month the top score wins a MOX BIL! prize.</source>
        <extracomment>&quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>Todo mês, a maior pontuação ganha um prêmio MOX BIL!</translation>
    </message>
    <message>
        <source>Each month the top score</source>
        <extracomment>The first of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>Todo mês, a maior pontuação</translation>
    </message>
    <message>
        <source>wins a MOX BIL! prize.</source>
        <extracomment>The second of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;. &quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>ganha um prêmio MOX BIL!</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <extracomment>The last of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>Boa sorte!</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>This window hosts a table: it cannot join another at the same time.</source>
        <translation>Esta janela está com uma mesa aberta: não pode entrar em outra ao mesmo tempo.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>Não foi possível copiar %1 para %2: %3.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s settings and database: the system names no data folder for this user.</source>
        <translation>Não é possível guardar as configurações e o banco de dados do jogo: o sistema não indica nenhuma pasta de dados para este usuário.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the game&apos;s settings and database: %2.</source>
        <translation>Não foi possível criar a pasta %1 para as configurações e o banco de dados do jogo: %2.</translation>
    </message>
</context>
<context>
    <name>SeatPanel</name>
    <message>
        <source>To play</source>
        <extracomment>Said of the seat whose turn it is.</extracomment>
        <translation>Vez de jogar</translation>
    </message>
    <message>
        <source>%1&apos;s money: $%2</source>
        <extracomment>%1 is a player&apos;s name, %2 their money in dollars.</extracomment>
        <translation>Dinheiro de %1: $%2</translation>
    </message>
    <message>
        <source>%1&apos;s cards left: %2</source>
        <translation>Cartas restantes de %1: %2</translation>
    </message>
    <message>
        <source>%1 paid the pot</source>
        <extracomment>%1 is a player&apos;s name: they had no card to play and paid into the pot.</extracomment>
        <translation>%1 pagou ao pote</translation>
    </message>
    <message>
        <source>%1 has not played yet</source>
        <translation>%1 ainda não jogou</translation>
    </message>
    <message>
        <source>%1 played the %2</source>
        <extracomment>%1 is a player&apos;s name, %2 a card&apos;s name (&quot;Seven of Hearts&quot;).</extracomment>
        <translation>%1 jogou %2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Ini File</source>
        <translation>Arquivo INI</translation>
    </message>
    <message>
        <source>Ini Save Error</source>
        <translation>Erro ao salvar o INI</translation>
    </message>
</context>
<context>
    <name>SevensGame</name>
    <message>
        <source>%1 - Level 1 (1st Hand)</source>
        <translation>%1 - Nível 1 (1ª mão)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (2nd Hand)</source>
        <translation>%1 - Nível 1 (2ª mão)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (3rd Hand)</source>
        <translation>%1 - Nível 1 (3ª mão)</translation>
    </message>
    <message>
        <source>%1 - Level 1 (4th Hand)</source>
        <translation>%1 - Nível 1 (4ª mão)</translation>
    </message>
</context>
<context>
    <name>SevensTable</name>
    <message>
        <source>Card table</source>
        <translation>Mesa de jogo</translation>
    </message>
    <message>
        <source>Pay the pot when you have no card to play</source>
        <translation>Pague ao pote quando não tiver carta para jogar</translation>
    </message>
    <message>
        <source>Pot: $%1</source>
        <extracomment>What a screen reader says of the money in the middle of the table: %1 is the amount in dollars.</extracomment>
        <translation>Pote: $%1</translation>
    </message>
    <message>
        <source>In your hand</source>
        <extracomment>Where a card lies, as a screen reader says it after the card&apos;s name.</extracomment>
        <translation>Na sua mão</translation>
    </message>
    <message>
        <source>On the table</source>
        <translation>Na mesa</translation>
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
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Error accessing database!</source>
        <translation>Erro ao acessar o banco de dados!</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erro no banco de dados</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 not found!<byte value="xd"/>
Loading SEVENS using defaults.</source>
        <translation>%1 não encontrado!<byte value="xd"/>
Carregando o SEVENS com as configurações padrão.</translation>
    </message>
    <message>
        <source>The Sevens Game</source>
        <translation>O jogo Sevens</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Erro fatal</translation>
    </message>
    <message>
        <source>Database Path</source>
        <translation>Caminho do banco de dados</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>Não foi possível localizar o arquivo do banco de dados...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Fechando o Sevens.</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or application database file...<byte value="xd"/>
%2.</source>
        <translation>Não foi possível localizar o arquivo do banco de dados...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
nem o arquivo do banco de dados do aplicativo...<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Closing Sevens.</source>
        <translation>Fechando o Sevens.</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to database file...<byte value="xd"/>
%2.</source>
        <translation>Não foi possível localizar o arquivo do banco de dados...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Passando para o arquivo do banco de dados...<byte value="xd"/>
%2.</translation>
    </message>
</context>
<context>
    <name>TableClient</name>
    <message>
        <source>The table did not answer.</source>
        <translation>A mesa não respondeu.</translation>
    </message>
    <message>
        <source>The table sent a message this program cannot read: %1</source>
        <translation>A mesa enviou uma mensagem que este programa não consegue ler: %1</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>A conexão com a mesa foi perdida.</translation>
    </message>
    <message>
        <source>The table could not be reached: %1</source>
        <translation>Não foi possível conectar à mesa: %1</translation>
    </message>
</context>
<context>
    <name>TableHost</name>
    <message>
        <source>The table cannot listen on port %1: %2</source>
        <translation>A mesa não pode aceitar conexões na porta %1: %2</translation>
    </message>
</context>
<context>
    <name>TablePictures</name>
    <message>
        <source>Pay Pot</source>
        <extracomment>The button a player presses to pay $5 into the pot when no card can be played. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>Pagar pote</translation>
    </message>
    <message>
        <source>More Games!</source>
        <extracomment>The badge on the button that tells about the maker&apos;s other games. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>Mais jogos!</translation>
    </message>
</context>
<context>
    <name>UserInput</name>
    <message>
        <source>Invalid name</source>
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>User name cannot contain<byte value="xd"/>
control characters!</source>
        <translation>O nome do usuário não pode conter<byte value="xd"/>
caracteres de controle!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>O nome do 1º adversário não pode<byte value="xd"/>
conter caracteres de controle!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>O nome do 2º adversário não pode<byte value="xd"/>
conter caracteres de controle!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>O nome do 3º adversário não pode<byte value="xd"/>
conter caracteres de controle!</translation>
    </message>
    <message>
        <source>%1 is not a valid user name!</source>
        <extracomment>%1 is the name as typed (its first 12 characters).</extracomment>
        <translation>%1 não é um nome de usuário válido!</translation>
    </message>
    <message>
        <source>Invalid User Name</source>
        <translation>Nome de usuário inválido</translation>
    </message>
    <message>
        <source>User name cannot be blank!</source>
        <translation>O nome do usuário não pode ficar em branco!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be blank!</source>
        <translation>O nome do 1º adversário não pode ficar em branco!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be blank!</source>
        <translation>O nome do 2º adversário não pode ficar em branco!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be blank!</source>
        <translation>O nome do 3º adversário não pode ficar em branco!</translation>
    </message>
    <message>
        <source>User name cannot be more<byte value="xd"/>
than 12 characters!</source>
        <translation>O nome do usuário não pode ter<byte value="xd"/>
mais de 12 caracteres!</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>O nome do 1º adversário não pode ter<byte value="xd"/>
mais de 12 caracteres!</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>O nome do 2º adversário não pode ter<byte value="xd"/>
mais de 12 caracteres!</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>O nome do 3º adversário não pode ter<byte value="xd"/>
mais de 12 caracteres!</translation>
    </message>
    <message>
        <source>Skilllevel is invalid!</source>
        <extracomment>The opponents&apos; level (Easy, Medium, Hard or Expert) is not one the game knows.</extracomment>
        <translation>O nível de habilidade é inválido!</translation>
    </message>
    <message>
        <source>Invalid SkillLevel</source>
        <translation>Nível de habilidade inválido</translation>
    </message>
    <message>
        <source>Do you wish to change the user<byte value="xd"/>
name %1 -&gt; %2?<byte value="xd"/>
<byte value="xd"/>
Note: To add a NEW user select<byte value="xd"/>
%3 from the user list.</source>
        <extracomment>%1 is the user&apos;s name, %2 the name typed over it, %3 the user list&apos;s entry for a new user (&quot;&lt;New User&gt;&quot;).</extracomment>
        <translation>Deseja mudar o nome do usuário<byte value="xd"/>
%1 -&gt; %2?<byte value="xd"/>
<byte value="xd"/>
Obs.: para adicionar um NOVO usuário,<byte value="xd"/>
selecione %3 na lista de usuários.</translation>
    </message>
    <message>
        <source>User Name has changed...</source>
        <translation>Nome do usuário alterado...</translation>
    </message>
    <message>
        <source>The new user cannot be added:<byte value="xd"/>
the database gave no user id!</source>
        <translation>Não foi possível adicionar o novo usuário:<byte value="xd"/>
o banco de dados não forneceu um id de usuário!</translation>
    </message>
</context>
<context>
    <name>UserWidgets</name>
    <message>
        <source>&lt;New User&gt;</source>
        <extracomment>The entry of the user lists that adds a new user, typed over with the new name. Keep the angle brackets: they tell it from a user&apos;s name.</extracomment>
        <translation>&lt;Novo usuário&gt;</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>Jogador 3</translation>
    </message>
</context>
</TS>
