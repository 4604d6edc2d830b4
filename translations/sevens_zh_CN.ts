<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>King</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>梅花</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>红桃</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>黑桃</translation>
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
        <translation>思考中...</translation>
    </message>
    <message>
        <source>No card to lay: pay the pot.</source>
        <translation>无牌可出：请交钱入池。</translation>
    </message>
    <message>
        <source>%1: your only card.</source>
        <translation>%1：唯一可出的牌。</translation>
    </message>
    <message>
        <source>%1: wins %2%</source>
        <translation>%1：胜率 %2%</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation>%1：%2%</translation>
    </message>
</context>
<context>
    <name>DatabaseAccess</name>
    <message>
        <source>Fatal Error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens</source>
        <translation>找不到当前数据库...<byte value="xd"/>
%1！<byte value="xd"/>
<byte value="xd"/>
正在关闭排七</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or the default database...<byte value="xd"/>
%2</source>
        <translation>找不到当前数据库...<byte value="xd"/>
%1！<byte value="xd"/>
<byte value="xd"/>
也找不到默认数据库...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Sevens cannot operate unless it has<byte value="xd"/>
access to the database file MoxBil.mdb!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>排七必须能够访问<byte value="xd"/>
数据库文件 MoxBil.mdb 才能运行！<byte value="xd"/>
<byte value="xd"/>
正在关闭排七。</translation>
    </message>
    <message>
        <source>Cannot locate the current database...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to the default database...<byte value="xd"/>
%2</source>
        <translation>找不到当前数据库...<byte value="xd"/>
%1！<byte value="xd"/>
<byte value="xd"/>
正在切换到默认数据库...<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>MOX BIL! Sevens</source>
        <extracomment>The game&apos;s name in the desktop&apos;s menus. Keep &quot;MOX BIL!&quot;; use your language&apos;s own name for the game of Sevens if it has one.</extracomment>
        <translation>MOX BIL! 排七</translation>
    </message>
    <message>
        <source>Card Game</source>
        <extracomment>What kind of program this is, in the desktop&apos;s menus.</extracomment>
        <translation>纸牌游戏</translation>
    </message>
    <message>
        <source>Play the card game of Sevens against three computer opponents</source>
        <translation>与三名电脑对手玩排七纸牌游戏</translation>
    </message>
    <message>
        <source>cards;sevens;fan tan;domino;</source>
        <extracomment>Words a player may search the desktop&apos;s menus with, each ended by a semicolon.</extracomment>
        <translation>纸牌;扑克;排七;接七;接龙;cards;sevens;fan tan;domino;</translation>
    </message>
    <message>
        <source>The card game of Sevens against three computer opponents</source>
        <translation>与三名电脑对手对战的排七纸牌游戏</translation>
    </message>
    <message>
        <source>The traditional card game of Sevens: you against three computer opponents at one table. The holder of the Seven of Hearts opens each hand; after that a player lays a Seven, or a card one rank below or above the run of its suit already on the table. A player who cannot lay a card pays into the pot, and the first to empty the hand takes it.</source>
        <translation>经典纸牌游戏排七：您与三名电脑对手同桌对战。每局由持有红桃7的玩家首先出牌；之后，玩家可以出一张7，或在桌上同花色牌列的两端接上点数相邻的牌。无牌可出的玩家须向奖池交钱，最先出完手牌的玩家赢得奖池。</translation>
    </message>
    <message>
        <source>Money and a pot: everyone starts with $200 and antes each hand</source>
        <translation>资金与奖池：每人起始资金 $200，每局开始时先向奖池交钱</translation>
    </message>
    <message>
        <source>Four hands a game, or fewer when someone&apos;s money is gone</source>
        <translation>每场游戏四局，若有人输光资金则提前结束</translation>
    </message>
    <message>
        <source>Opponents at four levels of play, from Easy to Expert</source>
        <translation>对手有四个难度级别，从简单到专家</translation>
    </message>
    <message>
        <source>Sound, and animated plays at the speed you choose</source>
        <translation>音效，以及速度可调的出牌动画</translation>
    </message>
    <message>
        <source>Users with their own statistics, and a top-ten list</source>
        <translation>多用户，各有独立的统计，另有前十名排行榜</translation>
    </message>
    <message>
        <source>The table in the middle of a hand</source>
        <extracomment>The caption of the software centre&apos;s picture of the game.</extracomment>
        <translation>一局进行中的牌桌</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A failed copy of the game&apos;s desktop shortcut: %1 is the error&apos;s number, %2 the system&apos;s description of it.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>FAbout</name>
    <message>
        <source>About %1...</source>
        <extracomment>The title of the About window; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>关于 %1...</translation>
    </message>
    <message>
        <source>was written by</source>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;.</extracomment>
        <translation>作者</translation>
    </message>
    <message>
        <source>for</source>
        <comment>written for the maker</comment>
        <extracomment>The About window, one line each: &quot;MOX BIL! SEVENS / was written by / R. J. Fennick / for / Fennick Software&quot;: the author wrote the game for the maker.</extracomment>
        <translation>出品方</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>FAnimate</name>
    <message>
        <source>&amp;Reset</source>
        <extracomment>The button that moves the speed bar back to the normal speed.</extracomment>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <extracomment>The title of the window in which the player sets how fast the opponents&apos; cards travel to the table.</extracomment>
        <translation>动画速度</translation>
    </message>
    <message>
        <source>Use the scollbar below to adjust the speed your opponents cards are played.</source>
        <extracomment>Above the bar that sets the speed: &quot;scollbar&quot; is the scroll bar.</extracomment>
        <translation>拖动下方的滚动条，调整对手出牌的速度。</translation>
    </message>
    <message>
        <source>Slowest</source>
        <extracomment>Under the left end of the speed bar: the slowest the opponents&apos; cards travel.</extracomment>
        <translation>最慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>speed</comment>
        <extracomment>Under the middle of the speed bar: the speed the game starts with.</extracomment>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fastest</source>
        <extracomment>Under the right end of the speed bar: the fastest the opponents&apos; cards travel.</extracomment>
        <translation>最快</translation>
    </message>
    <message>
        <source>Slowest at %1, fastest at %2</source>
        <extracomment>What a screen reader says of the speed bar: the value at its slowest (%1) and fastest (%2) end.</extracomment>
        <translation>%1 为最慢，%2 为最快</translation>
    </message>
</context>
<context>
    <name>FContact</name>
    <message>
        <source>Contacting %1</source>
        <extracomment>The title of the window with the maker&apos;s addresses; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>联系 %1</translation>
    </message>
    <message>
        <source>You can always contact us.  We welcome your </source>
        <extracomment>The first of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot; Above the maker&apos;s postal, web and e-mail addresses.</extracomment>
        <translation>您随时可以联系我们。我们欢迎</translation>
    </message>
    <message>
        <source>your comments and suggestions.</source>
        <extracomment>The second of two lines that read as one text: &quot;You can always contact us. We welcome your / your comments and suggestions.&quot;</extracomment>
        <translation>您提出意见和建议。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>FCopyIcon</name>
    <message>
        <source>Don&apos;t ask in the future</source>
        <extracomment>Ticked, the question whether to put the game&apos;s icon on the desktop is not asked again.</extracomment>
        <translation>以后不再询问</translation>
    </message>
    <message>
        <source>Add BIL! Seven&apos;s Icon to Desktop</source>
        <extracomment>The title of the window that offers to put the game&apos;s icon (a shortcut that starts the game) on the desktop. &quot;BIL! Seven&apos;s&quot; is the program&apos;s name, shortened: keep it as it is.</extracomment>
        <translation>将 BIL! Seven&apos;s 图标添加到桌面</translation>
    </message>
    <message>
        <source>We were wondering?</source>
        <extracomment>The heading of the offer to put the game&apos;s icon on the desktop.</extracomment>
        <translation>想问您一下……</translation>
    </message>
    <message>
        <source>We couldn&apos;t find an icon for MOX</source>
        <extracomment>Two lines that read as one sentence: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>我们没有在您的桌面上找到 MOX</translation>
    </message>
    <message>
        <source>BIL! Sevens on your desktop.</source>
        <extracomment>The second of two lines: &quot;We couldn&apos;t find an icon for MOX / BIL! Sevens on your desktop.&quot; The program&apos;s name, MOX BIL! Sevens, is split between them: keep it as it is.</extracomment>
        <translation>BIL! Sevens 的图标。</translation>
    </message>
    <message>
        <source>Would you like to add one now?</source>
        <extracomment>Answered by the buttons Yes and No: one means an icon on the desktop that starts the game.</extracomment>
        <translation>要现在添加一个吗？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>FDistribute</name>
    <message>
        <source>Share %1</source>
        <extracomment>The heading of the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>分享 %1</translation>
    </message>
    <message>
        <source>You are welcome to give copies of this edition of %1 to your friends, to put it on a web site or a bulletin board, or to include it in a shareware collection, as long as:

• every file goes along, unchanged;
• nothing is charged for the game itself;
• %2 is named as its maker.

For a disk or CD collection sold for more than the cost of the media, please ask us first.</source>
        <extracomment>The terms for passing the game on, written under &quot;Share MOX BIL! Sevens&quot;. %1 is the program&apos;s name, MOX BIL! Sevens; %2 the maker&apos;s name, Fennick Software. Keep the line breaks and the bullets (•).</extracomment>
        <translation>欢迎您将此版本的 %1 复制给朋友、发布到网站或电子公告板上，或收录到共享软件合集中，但须满足以下条件：

• 所有文件一并提供，且未经改动；
• 游戏本身不收取任何费用；
• 注明 %2 为其出品方。

若要收录到售价高于介质成本的磁盘或光盘合集中，请事先征得我们的同意。</translation>
    </message>
    <message>
        <source>Distributing %1</source>
        <extracomment>The title of the window with the terms for passing the game on; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>分发 %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>FGameOver</name>
    <message>
        <source>%1 - Game Over</source>
        <extracomment>The title of the window at the end of a game; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - 游戏结束</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money: the first place.</extracomment>
        <translation>赢家：</translation>
    </message>
    <message>
        <source>2nd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>第二名：</translation>
    </message>
    <message>
        <source>3rd Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>第三名：</translation>
    </message>
    <message>
        <source>4th Place:</source>
        <extracomment>The places at the end of a game, each followed by a player&apos;s name and money.</extracomment>
        <translation>第四名：</translation>
    </message>
    <message>
        <source>You had help this game, so it stays out of the top ten.</source>
        <extracomment>Shown at the end of a game in which the player asked for suggestions: its score does not enter the top ten list.</extracomment>
        <translation>您在本场游戏中使用了提示，因此成绩不计入前十名排行榜。</translation>
    </message>
    <message>
        <source>Play another game?</source>
        <extracomment>Answered by the buttons Yes, No and New User...</extracomment>
        <translation>再玩一场吗？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;New User...</source>
        <extracomment>The third answer to &quot;Play another game?&quot;: another game, played by another user.</extracomment>
        <translation>新用户(&amp;U)...</translation>
    </message>
</context>
<context>
    <name>FHandOver</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Hand Over - Current Standings</source>
        <extracomment>The title of the window shown after each hand: who won it and everybody&apos;s money so far.</extracomment>
        <translation>本局结束 - 当前排名</translation>
    </message>
    <message>
        <source>Winner:</source>
        <extracomment>Followed by the name of the player who won the hand just played.</extracomment>
        <translation>赢家：</translation>
    </message>
    <message>
        <source>Total Pot:</source>
        <extracomment>Followed by the money the hand&apos;s winner takes. The pot is the money in the middle of the table.</extracomment>
        <translation>奖池总额：</translation>
    </message>
</context>
<context>
    <name>FHighScore</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>The title of the window that greets a score good enough for the maker&apos;s international list.</extracomment>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>Well Done!!!</source>
        <translation>干得漂亮！！！</translation>
    </message>
    <message>
        <source>You have an excellent score!</source>
        <translation>您的成绩非常出色！</translation>
    </message>
    <message>
        <source>You should email it to us and</source>
        <extracomment>Three lines that read as one sentence: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>快用电子邮件把成绩发给我们，</translation>
    </message>
    <message>
        <source>you may be on our next month&apos;s</source>
        <extracomment>The second of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>您也许就能登上我们下个月的</translation>
    </message>
    <message>
        <source>International TopTen List.</source>
        <extracomment>The last of three lines: &quot;You should email it to us and / you may be on our next month&apos;s / International TopTen List.&quot;</extracomment>
        <translation>国际前十名排行榜。</translation>
    </message>
    <message>
        <source>See &quot;File | Send Score&quot; for info.</source>
        <extracomment>&quot;File | Send Score&quot; is the menu entry Send Score... of the main window&apos;s File menu: use the same words as those menus.</extracomment>
        <translation>详情请见“文件 | 发送成绩”。</translation>
    </message>
</context>
<context>
    <name>FHostTable</name>
    <message>
        <source>Host a Table</source>
        <translation>创建牌桌</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Table code:</source>
        <translation>牌桌代码：</translation>
    </message>
    <message>
        <source>Left seat:</source>
        <translation>左侧座位：</translation>
    </message>
    <message>
        <source>Top seat:</source>
        <translation>上方座位：</translation>
    </message>
    <message>
        <source>Right seat:</source>
        <translation>右侧座位：</translation>
    </message>
    <message>
        <source>Guests join with File, Join a Table. Seats nobody takes are played by the computer.</source>
        <translation>其他玩家可通过“文件 | 加入牌桌”入座。无人就座的座位由电脑代打。</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>A seat of the hosted table that no guest has taken.</extracomment>
        <translation>电脑</translation>
    </message>
</context>
<context>
    <name>FJoinTable</name>
    <message>
        <source>Join a Table</source>
        <translation>加入牌桌</translation>
    </message>
    <message>
        <source>as the host&apos;s window shows it</source>
        <extracomment>Shown in the empty address box: what the host&apos;s window shows goes here.</extracomment>
        <translation>主机窗口中显示的地址</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>地址(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>端口(&amp;P)：</translation>
    </message>
    <message>
        <source>Table &amp;code:</source>
        <translation>牌桌代码(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>加入(&amp;J)</translation>
    </message>
    <message>
        <source>Enter the address of the host&apos;s computer.</source>
        <translation>请输入主机电脑的地址。</translation>
    </message>
    <message>
        <source>The table code is six digits.</source>
        <translation>牌桌代码为六位数字。</translation>
    </message>
</context>
<context>
    <name>FMessage</name>
    <message>
        <source>%1!</source>
        <comment>a card&apos;s name in a rule hint</comment>
        <extracomment>The second line of a rule hint: %1 is a card&apos;s name (&quot;Seven of Hearts&quot;), under &quot;You MUST play the&quot; or &quot;You can play the&quot;.</extracomment>
        <translation>%1！</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>You cannot play this card! </source>
        <extracomment>A rule hint shown when the card clicked may not be played; the same words as &quot;You cannot play this card!&quot;, with the layout&apos;s trailing space.</extracomment>
        <translation>您不能出这张牌！ </translation>
    </message>
    <message>
        <source>You do not have any cards</source>
        <extracomment>A rule hint over two lines: &quot;You do not have any cards / to play, so pay the pot!&quot;</extracomment>
        <translation>您没有可出的牌，</translation>
    </message>
    <message>
        <source>to play, so pay the pot!</source>
        <extracomment>The second line of &quot;You do not have any cards / to play, so pay the pot!&quot;. The pot is the money in the middle of the table: a player who cannot lay a card pays into it.</extracomment>
        <translation>请交钱入池！</translation>
    </message>
    <message>
        <source>You cannot play this card!</source>
        <extracomment>A rule hint shown when the card clicked may not be played.</extracomment>
        <translation>您不能出这张牌！</translation>
    </message>
    <message>
        <source>You MUST play the</source>
        <extracomment>A rule hint over two lines: &quot;You MUST play the / Seven of Hearts!&quot;; the second line is the card&apos;s name.</extracomment>
        <translation>您必须出</translation>
    </message>
    <message>
        <source>You can play the</source>
        <extracomment>A rule hint over two lines: &quot;You can play the / Eight of Hearts!&quot;; the second line is the one card the player can play.</extracomment>
        <translation>您可以出</translation>
    </message>
    <message>
        <source>You have several</source>
        <extracomment>A rule hint over two lines: &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>您有好几张</translation>
    </message>
    <message>
        <source>cards you can play!</source>
        <extracomment>The second line of &quot;You have several / cards you can play!&quot;</extracomment>
        <translation>牌可以出！</translation>
    </message>
</context>
<context>
    <name>FSendScore</name>
    <message>
        <source>%1 copied to %2.<byte value="xd"/>
<byte value="xd"/>
Send as attachment to your email.</source>
        <extracomment>The copy of the game&apos;s database for e-mailing is made. %1 is the file&apos;s name, MoxBil.mdb; %2 the folder it was copied to.</extracomment>
        <translation>%1 已复制到 %2。<byte value="xd"/>
<byte value="xd"/>
请将它作为附件随电子邮件发送。</translation>
    </message>
    <message>
        <source>File Successfully Copied</source>
        <translation>文件复制成功</translation>
    </message>
    <message>
        <source>Unable to copy database file...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
To destination directory...<byte value="xd"/>
%2</source>
        <extracomment>The copy of the game&apos;s database for e-mailing failed. %1 is the database file&apos;s path; %2 the folder it was to be copied to.</extracomment>
        <translation>无法复制数据库文件...<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
到目标目录...<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Copy Database File</source>
        <translation>复制数据库文件</translation>
    </message>
    <message>
        <source>Submitting a Top Score...</source>
        <extracomment>The title of the window that says how to send a top score to the maker.</extracomment>
        <translation>提交高分...</translation>
    </message>
    <message>
        <source>Email your score to %1.</source>
        <extracomment>%1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>用电子邮件将您的成绩发送给 %1。</translation>
    </message>
    <message>
        <source>If you are in the Top Ten scores received</source>
        <extracomment>Three lines that read as one sentence: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>如果您的成绩跻身当月收到的</translation>
    </message>
    <message>
        <source>for that month, you will be listed in our</source>
        <extracomment>The second of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>前十名，您将被列入我们的</translation>
    </message>
    <message>
        <source>International Top Ten List.</source>
        <extracomment>The last of three lines: &quot;If you are in the Top Ten scores received / for that month, you will be listed in our / International Top Ten List.&quot;</extracomment>
        <translation>国际前十名排行榜。</translation>
    </message>
    <message>
        <source>Send your email to:</source>
        <extracomment>Followed by the maker&apos;s e-mail address for scores.</extracomment>
        <translation>请将邮件发送至：</translation>
    </message>
    <message>
        <source>and include the following:</source>
        <extracomment>Under the e-mail address: what the e-mail is to say, a numbered list.</extracomment>
        <translation>并在邮件中写明以下内容：</translation>
    </message>
    <message>
        <source>1) Your name</source>
        <extracomment>An item of what the e-mail is to say: the player&apos;s real name.</extracomment>
        <translation>1) 您的姓名</translation>
    </message>
    <message>
        <source>2) City / State / Country</source>
        <extracomment>An item of what the e-mail is to say: where the player lives.</extracomment>
        <translation>2) 城市 / 省（州） / 国家</translation>
    </message>
    <message>
        <source>3) Your player name (eg. Batman)</source>
        <extracomment>An item of what the e-mail is to say: the name the player plays under in the game. Batman is only an example of such a name.</extracomment>
        <translation>3) 您的玩家名（例如：蝙蝠侠）</translation>
    </message>
    <message>
        <source>4) Your score</source>
        <extracomment>An item of what the e-mail is to say.</extracomment>
        <translation>4) 您的成绩</translation>
    </message>
    <message>
        <source>please attach the file &quot;%1&quot; to verify score.</source>
        <extracomment>%1 is the game&apos;s database file, MoxBil.mdb, which the e-mail is to carry.</extracomment>
        <translation>请附上文件“%1”以便核实成绩。</translation>
    </message>
    <message>
        <source>Copy %1 to... </source>
        <extracomment>The start of a button&apos;s text: the folder the file is copied to follows it. %1 is the game&apos;s database file, MoxBil.mdb.</extracomment>
        <translation>将 %1 复制到... </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>FSevens</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>Suggest a &amp;Card</source>
        <translation>提示出牌(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Play My Hand</source>
        <translation>替我出牌(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Exit Sevens</source>
        <translation>退出排七(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Send Score...</source>
        <translation>发送成绩(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Top Ten List...</source>
        <translation>前十名排行榜(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>用户(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Edit Users...</source>
        <translation>编辑用户(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Change User...</source>
        <translation>切换用户(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Your Statistics...</source>
        <translation>我的统计(&amp;Y)...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Turn Sound &amp;On</source>
        <translation>打开声音(&amp;S)</translation>
    </message>
    <message>
        <source>Turn Sound &amp;Off</source>
        <translation>关闭声音(&amp;S)</translation>
    </message>
    <message>
        <source>Turn &amp;Animals On</source>
        <translation>打开动物音效(&amp;N)</translation>
    </message>
    <message>
        <source>Turn A&amp;nimals Off</source>
        <translation>关闭动物音效(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Animation Speed...</source>
        <translation>动画速度(&amp;A)...</translation>
    </message>
    <message>
        <source>Four-&amp;Colour Deck</source>
        <translation>四色牌(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The Options submenu that lists the languages the game can speak.</extracomment>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language menu: the language the desktop is set to.</extracomment>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>玩法说明(&amp;P)...</translation>
    </message>
    <message>
        <source>How to &amp;Contact Us...</source>
        <translation>联系我们(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About Sevens...</source>
        <translation>关于排七(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Distributing Sevens...</source>
        <translation>分发排七(&amp;D)...</translation>
    </message>
    <message>
        <source>Error Loading Program</source>
        <translation>程序加载错误</translation>
    </message>
    <message>
        <source>Skill Level: %1</source>
        <translation>难度：%1</translation>
    </message>
    <message>
        <source>%1&apos;s Stats...</source>
        <extracomment>The Users menu&apos;s entry that shows the statistics of the user %1 (the name in capitals).</extracomment>
        <translation>%1 的统计...</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit Sevens?</source>
        <translation>确定要退出排七吗？</translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1</source>
        <translation>无法保存进行中的游戏：%1</translation>
    </message>
    <message>
        <source>The game you left could not be read (%1) and was discarded.</source>
        <translation>无法读取您上次未完成的游戏（%1），已将其丢弃。</translation>
    </message>
    <message>
        <source>Continue the game you left?</source>
        <translation>要继续上次未完成的游戏吗？</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>创建牌桌(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>加入牌桌(&amp;J)...</translation>
    </message>
</context>
<context>
    <name>FTopTen</name>
    <message>
        <source>%1 - Top Ten List</source>
        <extracomment>The title of the list of the ten best scores; %1 is the program&apos;s name, MOX BIL! Sevens.</extracomment>
        <translation>%1 - 前十名排行榜</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>empty the top ten list</comment>
        <extracomment>The button that empties the top ten list, after asking.</extracomment>
        <translation>清空(&amp;C)</translation>
    </message>
    <message>
        <source>Are you sure that you want<byte value="xd"/>
to clear the top ten list?</source>
        <extracomment>The question the button Clear asks before it empties the list; the line break keeps the box narrow.</extracomment>
        <translation>确定要清空<byte value="xd"/>
前十名排行榜吗？</translation>
    </message>
    <message>
        <source>Top Ten List</source>
        <extracomment>The title of the box that asks whether to clear the list of the ten best scores.</extracomment>
        <translation>前十名排行榜</translation>
    </message>
</context>
<context>
    <name>FUserEdit</name>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Add, Edit or Delete Users...</source>
        <translation>添加、编辑或删除用户...</translation>
    </message>
    <message>
        <source>Select User:</source>
        <translation>选择用户：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>对手 1：</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>对手 2：</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>对手 3：</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Select User</source>
        <translation>选择用户</translation>
    </message>
    <message>
        <source>User record saved!</source>
        <translation>用户记录已保存！</translation>
    </message>
    <message>
        <source>Saving User Information</source>
        <translation>保存用户信息</translation>
    </message>
    <message>
        <source>The user record could not be saved!</source>
        <translation>无法保存用户记录！</translation>
    </message>
    <message>
        <source>Update Database</source>
        <translation>更新数据库</translation>
    </message>
    <message>
        <source>You cannot delete yourself<byte value="xd"/>
since you are the current user!</source>
        <translation>您是当前用户，<byte value="xd"/>
不能删除自己！</translation>
    </message>
    <message>
        <source>Do you wish to delete<byte value="xd"/>
%1 as a user?</source>
        <extracomment>%1 is the user&apos;s name.</extracomment>
        <translation>确定要删除用户<byte value="xd"/>
%1 吗？</translation>
    </message>
</context>
<context>
    <name>FUserName</name>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Your first name:</source>
        <translation>您的名字：</translation>
    </message>
    <message>
        <source>1st Opponent:</source>
        <translation>对手 1：</translation>
    </message>
    <message>
        <source>2nd Opponent:</source>
        <translation>对手 2：</translation>
    </message>
    <message>
        <source>3rd Opponent:</source>
        <translation>对手 3：</translation>
    </message>
    <message>
        <source>Skill Level:</source>
        <extracomment>The level the opponents play: Easy, Medium, Hard or Expert.</extracomment>
        <translation>难度：</translation>
    </message>
</context>
<context>
    <name>FUserStats</name>
    <message>
        <source>%1&apos;s Statistics...</source>
        <extracomment>The window&apos;s caption: %1 is the user&apos;s name.</extracomment>
        <translation>%1 的统计...</translation>
    </message>
    <message>
        <source>Your statistics as of today are...</source>
        <translation>截至今天，您的统计如下...</translation>
    </message>
    <message>
        <source>Total Winnings...</source>
        <translation>总输赢...</translation>
    </message>
    <message>
        <source>Total Games Played...</source>
        <translation>总游戏场数...</translation>
    </message>
    <message>
        <source>Average Winnings per Game...</source>
        <translation>每场平均输赢...</translation>
    </message>
    <message>
        <source>At any time you can reset your Total Winnings and  </source>
        <extracomment>The first of two lines that make one sentence; the next begins &quot;&amp; Total Games Played&quot;.</extracomment>
        <translation>您随时可以将总输赢</translation>
    </message>
    <message>
        <source>&amp; Total Games Played to ZERO and start over.</source>
        <extracomment>The second line of the sentence; its &quot;&amp;&quot; reads as &quot;and&quot; (it is no access key).</extracomment>
        <translation>&amp; 总游戏场数清零，重新开始。</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Starts the user&apos;s totals again from zero.</extracomment>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Are you sure that you wish to reset your totals?</source>
        <translation>确定要将您的总计清零吗？</translation>
    </message>
</context>
<context>
    <name>FWantMore</name>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Want More?...</source>
        <extracomment>The title of the window that offers the full edition of the game.</extracomment>
        <translation>想要更多？...</translation>
    </message>
    <message>
        <source>Want More?</source>
        <extracomment>The heading of the offer of the full edition.</extracomment>
        <translation>想要更多？</translation>
    </message>
    <message>
        <source>Get the full edition, &quot;%1&quot;, from %2!</source>
        <extracomment>%1 is the full edition&apos;s name, Vantrel; %2 the maker&apos;s name, Fennick Software.</extracomment>
        <translation>请向 %2 获取完整版“%1”！</translation>
    </message>
    <message>
        <source>It gives you everything in this game, and:</source>
        <extracomment>Followed by a numbered list of what the full edition adds.</extracomment>
        <translation>它包含本游戏的全部内容，另外还有：</translation>
    </message>
    <message>
        <source>2) Four levels of play (different backgrnds)</source>
        <extracomment>An item of the list of what the full edition adds; &quot;backgrnds&quot; is &quot;backgrounds&quot;, shortened to fit the line: each level has a background of its own.</extracomment>
        <translation>2) 四个难度级别（背景各不相同）</translation>
    </message>
    <message>
        <source>3) The ability to share the Player&apos;s List and</source>
        <extracomment>An item of the list of what the full edition adds, over two lines: &quot;3) The ability to share the Player&apos;s List and / Top Ten List on a network server.&quot;</extracomment>
        <translation>3) 可在网络服务器上共享玩家列表和</translation>
    </message>
    <message>
        <source>     Top Ten List on a network server.</source>
        <extracomment>The second line of item 3, indented to stand under its first line&apos;s text.</extracomment>
        <translation>     前十名排行榜。</translation>
    </message>
    <message>
        <source>Visit the web page</source>
        <extracomment>What a screen reader calls the globe button that opens the maker&apos;s web page.</extracomment>
        <translation>访问网页</translation>
    </message>
</context>
<context>
    <name>GuestTable</name>
    <message>
        <source>The table plays by version %1 of the table&apos;s messages, and this program by version %2.</source>
        <translation>牌桌使用的消息格式为版本 %1，而本程序为版本 %2。</translation>
    </message>
    <message>
        <source>That is not the table&apos;s code.</source>
        <translation>牌桌代码不正确。</translation>
    </message>
    <message>
        <source>Too many wrong codes: try again in %1 seconds.</source>
        <translation>输错代码次数过多：请在 %1 秒后重试。</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>牌桌已满。</translation>
    </message>
    <message>
        <source>The host ended the connection: too many messages.</source>
        <translation>主机断开了连接：消息过多。</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>主机关闭了牌桌。</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>How to Play:</source>
        <translation>玩法说明：</translation>
    </message>
    <message>
        <source>Sevens is a fun, challenging and yet easy to learn game!!!</source>
        <translation>排七是一款有趣、富有挑战性而又简单易学的游戏！！！</translation>
    </message>
    <message>
        <source>The Rules:</source>
        <translation>规则：</translation>
    </message>
    <message>
        <source>The player with the &quot;Seven of Hearts&quot; starts the hand.  When it is your turn you can play any card which is adjacent (above or below) a card that is already played (or) you can play a &quot;Seven&quot; to open up another suit.  If you cannot play then you have to &quot;Pay the Pot&quot;.  The first player to play all of their cards wins the pot.  There are four hands within a game.</source>
        <translation>每局由持有“红桃7”的玩家首先出牌。轮到您时，您可以出任何一张与已出的牌相邻（大一点或小一点）的牌，也可以出一张“7”来开启另一种花色。如果无牌可出，就必须“交钱入池”。最先出完所有手牌的玩家赢得奖池。每场游戏共四局。</translation>
    </message>
    <message>
        <source>The Pot:</source>
        <translation>奖池：</translation>
    </message>
    <message>
        <source>Each player starts with $200 and then &quot;Pays the Pot&quot; $5 at the beginning of each hand. (automatic)  If you cannot play a card when it is your turn then you have to &quot;Pay the Pot&quot; $5.  At the end of each hand, you  pay the pot an addtional $5 for each card you have left. (automatic)</source>
        <translation>每位玩家起始资金为 $200，每局开始时“交钱入池” $5。（自动）轮到您时如果无牌可出，就必须“交钱入池” $5。每局结束时，您手中每剩一张牌，还要额外向奖池交 $5。（自动）</translation>
    </message>
    <message>
        <source>The Strategy:</source>
        <translation>策略：</translation>
    </message>
    <message>
        <source>The basic strategy of Sevens is to block your opponents from playing, while getting your own cards out.   Here are some guidelines to follow...</source>
        <translation>排七的基本策略是：在出掉自己手牌的同时，阻止对手出牌。以下是一些可供参考的原则...</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>The BEST card to play is one that leads to one of your other cards of the SAME suit.  You need your opponents to play the cards in between BEFORE you can play your 2nd card, so the sooner you get the 1st card out the better.</source>
        <translation>最好先出能通向您手中另一张同花色牌的牌。您必须等对手先出完中间的牌，才能出第二张牌，所以第一张牌出得越早越好。</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>If you do not have any cards to play that lead to other cards then the NEXT best card to play is the one that is the farthest from seven.  ( king - high /  ace - low )</source>
        <translation>如果您没有能通向其他牌的牌，那么次优的选择是出离 7 最远的牌。（K 最大 / A 最小）</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>MakerInfo</name>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <extracomment>The copyright line of the About window; %1 is the maker&apos;s name, Fennick Software.</extracomment>
        <translation>版权所有 (c) %1。保留所有权利。</translation>
    </message>
    <message>
        <source>Each month the top score wins a MOX BIL! prize.</source>
        <extracomment>&quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>每月最高分的玩家将获得 MOX BIL! 奖品。</translation>
    </message>
    <message>
        <source>Each month the top score</source>
        <extracomment>The first of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>每月最高分的玩家</translation>
    </message>
    <message>
        <source>wins a MOX BIL! prize.</source>
        <extracomment>The second of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;. &quot;MOX BIL!&quot; is the maker&apos;s brand: keep it as it is.</extracomment>
        <translation>将获得 MOX BIL! 奖品。</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <extracomment>The last of three lines: &quot;Each month the top score / wins a MOX BIL! prize. / Good luck!&quot;</extracomment>
        <translation>祝您好运！</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>This window hosts a table: it cannot join another at the same time.</source>
        <translation>此窗口已创建牌桌：无法同时加入其他牌桌。</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>无法将 %1 复制到 %2：%3。</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s settings and database: the system names no data folder for this user.</source>
        <translation>无法保存游戏的设置和数据库：系统没有为该用户指定数据文件夹。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the game&apos;s settings and database: %2.</source>
        <translation>无法创建用于保存游戏设置和数据库的文件夹 %1：%2。</translation>
    </message>
</context>
<context>
    <name>SeatPanel</name>
    <message>
        <source>To play</source>
        <extracomment>Said of the seat whose turn it is.</extracomment>
        <translation>轮到出牌</translation>
    </message>
    <message>
        <source>%1&apos;s money: $%2</source>
        <extracomment>%1 is a player&apos;s name, %2 their money in dollars.</extracomment>
        <translation>%1 的资金：$%2</translation>
    </message>
    <message>
        <source>%1&apos;s cards left: %2</source>
        <translation>%1 剩余牌数：%2</translation>
    </message>
    <message>
        <source>%1 paid the pot</source>
        <extracomment>%1 is a player&apos;s name: they had no card to play and paid into the pot.</extracomment>
        <translation>%1 已交钱入池</translation>
    </message>
    <message>
        <source>%1 has not played yet</source>
        <translation>%1 尚未出牌</translation>
    </message>
    <message>
        <source>%1 played the %2</source>
        <extracomment>%1 is a player&apos;s name, %2 a card&apos;s name (&quot;Seven of Hearts&quot;).</extracomment>
        <translation>%1 出了%2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Ini File</source>
        <translation>INI 文件</translation>
    </message>
    <message>
        <source>Ini Save Error</source>
        <translation>INI 文件保存错误</translation>
    </message>
</context>
<context>
    <name>SevensGame</name>
    <message>
        <source>%1 - Level 1 (1st Hand)</source>
        <translation>%1 - 第 1 级（第 1 局）</translation>
    </message>
    <message>
        <source>%1 - Level 1 (2nd Hand)</source>
        <translation>%1 - 第 1 级（第 2 局）</translation>
    </message>
    <message>
        <source>%1 - Level 1 (3rd Hand)</source>
        <translation>%1 - 第 1 级（第 3 局）</translation>
    </message>
    <message>
        <source>%1 - Level 1 (4th Hand)</source>
        <translation>%1 - 第 1 级（第 4 局）</translation>
    </message>
</context>
<context>
    <name>SevensTable</name>
    <message>
        <source>Card table</source>
        <translation>牌桌</translation>
    </message>
    <message>
        <source>Pay the pot when you have no card to play</source>
        <translation>无牌可出时交钱入池</translation>
    </message>
    <message>
        <source>Pot: $%1</source>
        <extracomment>What a screen reader says of the money in the middle of the table: %1 is the amount in dollars.</extracomment>
        <translation>奖池：$%1</translation>
    </message>
    <message>
        <source>In your hand</source>
        <extracomment>Where a card lies, as a screen reader says it after the card&apos;s name.</extracomment>
        <translation>在您手中</translation>
    </message>
    <message>
        <source>On the table</source>
        <translation>在牌桌上</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Error accessing database!</source>
        <translation>访问数据库出错！</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>数据库错误</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 not found!<byte value="xd"/>
Loading SEVENS using defaults.</source>
        <translation>未找到 %1！<byte value="xd"/>
将使用默认设置加载排七。</translation>
    </message>
    <message>
        <source>The Sevens Game</source>
        <translation>排七游戏</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <source>Database Path</source>
        <translation>数据库路径</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Closing Sevens.</source>
        <translation>找不到数据库文件...<byte value="xd"/>
%1！<byte value="xd"/>
<byte value="xd"/>
正在关闭排七。</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
or application database file...<byte value="xd"/>
%2.</source>
        <translation>找不到数据库文件...<byte value="xd"/>
%1！<byte value="xd"/>
<byte value="xd"/>
也找不到程序数据库文件...<byte value="xd"/>
%2。</translation>
    </message>
    <message>
        <source>Closing Sevens.</source>
        <translation>正在关闭排七。</translation>
    </message>
    <message>
        <source>Unable to locate database file...<byte value="xd"/>
%1!<byte value="xd"/>
<byte value="xd"/>
Switching to database file...<byte value="xd"/>
%2.</source>
        <translation>找不到数据库文件...<byte value="xd"/>
%1！<byte value="xd"/>
<byte value="xd"/>
正在切换到数据库文件...<byte value="xd"/>
%2。</translation>
    </message>
</context>
<context>
    <name>TableClient</name>
    <message>
        <source>The table did not answer.</source>
        <translation>牌桌没有响应。</translation>
    </message>
    <message>
        <source>The table sent a message this program cannot read: %1</source>
        <translation>牌桌发来了本程序无法读取的消息：%1</translation>
    </message>
    <message>
        <source>The connection to the table was lost.</source>
        <translation>与牌桌的连接已断开。</translation>
    </message>
    <message>
        <source>The table could not be reached: %1</source>
        <translation>无法连接到牌桌：%1</translation>
    </message>
</context>
<context>
    <name>TableHost</name>
    <message>
        <source>The table cannot listen on port %1: %2</source>
        <translation>牌桌无法在端口 %1 上接受连接：%2</translation>
    </message>
</context>
<context>
    <name>TablePictures</name>
    <message>
        <source>Pay Pot</source>
        <extracomment>The button a player presses to pay $5 into the pot when no card can be played. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>交钱入池</translation>
    </message>
    <message>
        <source>More Games!</source>
        <extracomment>The badge on the button that tells about the maker&apos;s other games. Keep it short: it is written on a picture 97 pixels wide (the font shrinks to fit a longer text).</extracomment>
        <translation>更多游戏！</translation>
    </message>
</context>
<context>
    <name>UserInput</name>
    <message>
        <source>Invalid name</source>
        <translation>名字无效</translation>
    </message>
    <message>
        <source>User name cannot contain<byte value="xd"/>
control characters!</source>
        <translation>用户名不能包含<byte value="xd"/>
控制字符！</translation>
    </message>
    <message>
        <source>1st Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>对手 1 的名字不能<byte value="xd"/>
包含控制字符！</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>对手 2 的名字不能<byte value="xd"/>
包含控制字符！</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot<byte value="xd"/>
contain control characters!</source>
        <translation>对手 3 的名字不能<byte value="xd"/>
包含控制字符！</translation>
    </message>
    <message>
        <source>%1 is not a valid user name!</source>
        <extracomment>%1 is the name as typed (its first 12 characters).</extracomment>
        <translation>%1 不是有效的用户名！</translation>
    </message>
    <message>
        <source>Invalid User Name</source>
        <translation>用户名无效</translation>
    </message>
    <message>
        <source>User name cannot be blank!</source>
        <translation>用户名不能为空！</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be blank!</source>
        <translation>对手 1 的名字不能为空！</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be blank!</source>
        <translation>对手 2 的名字不能为空！</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be blank!</source>
        <translation>对手 3 的名字不能为空！</translation>
    </message>
    <message>
        <source>User name cannot be more<byte value="xd"/>
than 12 characters!</source>
        <translation>用户名不能<byte value="xd"/>
超过 12 个字符！</translation>
    </message>
    <message>
        <source>1st Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>对手 1 的名字不能<byte value="xd"/>
超过 12 个字符！</translation>
    </message>
    <message>
        <source>2nd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>对手 2 的名字不能<byte value="xd"/>
超过 12 个字符！</translation>
    </message>
    <message>
        <source>3rd Opponent name cannot be<byte value="xd"/>
more than 12 characters!</source>
        <translation>对手 3 的名字不能<byte value="xd"/>
超过 12 个字符！</translation>
    </message>
    <message>
        <source>Skilllevel is invalid!</source>
        <extracomment>The opponents&apos; level (Easy, Medium, Hard or Expert) is not one the game knows.</extracomment>
        <translation>难度无效！</translation>
    </message>
    <message>
        <source>Invalid SkillLevel</source>
        <translation>无效的难度</translation>
    </message>
    <message>
        <source>Do you wish to change the user<byte value="xd"/>
name %1 -&gt; %2?<byte value="xd"/>
<byte value="xd"/>
Note: To add a NEW user select<byte value="xd"/>
%3 from the user list.</source>
        <extracomment>%1 is the user&apos;s name, %2 the name typed over it, %3 the user list&apos;s entry for a new user (&quot;&lt;New User&gt;&quot;).</extracomment>
        <translation>确定要更改用户名<byte value="xd"/>
%1 -&gt; %2 吗？<byte value="xd"/>
<byte value="xd"/>
注意：要添加新用户，请从用户列表中<byte value="xd"/>
选择 %3。</translation>
    </message>
    <message>
        <source>User Name has changed...</source>
        <translation>用户名已更改...</translation>
    </message>
    <message>
        <source>The new user cannot be added:<byte value="xd"/>
the database gave no user id!</source>
        <translation>无法添加新用户：<byte value="xd"/>
数据库未返回用户 ID！</translation>
    </message>
</context>
<context>
    <name>UserWidgets</name>
    <message>
        <source>&lt;New User&gt;</source>
        <extracomment>The entry of the user lists that adds a new user, typed over with the new name. Keep the angle brackets: they tell it from a user&apos;s name.</extracomment>
        <translation>&lt;新用户&gt;</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>玩家 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <extracomment>A new user&apos;s opponent until renamed, stored as their name: 12 characters at most.</extracomment>
        <translation>玩家 3</translation>
    </message>
</context>
</TS>
