<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>StandardSet</name>
    <message>
        <source>First Banana</source>
        <translation>Die erste Banane</translation>
    </message>
    <message>
        <source>Grab the banana and take it to the ape.</source>
        <translation>Nimm die Banane und bring sie zum Affen.</translation>
    </message>
    <message>
        <source>Two Hungry Apes</source>
        <translation>Zwei hungrige Affen</translation>
    </message>
    <message>
        <source>Carry one banana at a time. Feed both apes.</source>
        <translation>Trag eine Banane nach der anderen. Füttere beide Affen.</translation>
    </message>
    <message>
        <source>Fair Shares</source>
        <translation>Gerecht geteilt</translation>
    </message>
    <message>
        <source>Every ape must hold the same number.</source>
        <translation>Jeder Affe muss gleich viele haben.</translation>
    </message>
    <message>
        <source>Garden Gates</source>
        <translation>Gartentore</translation>
    </message>
    <message>
        <source>Walk through a gate to open its whole line.</source>
        <translation>Geh durch ein Tor, um seine ganze Reihe zu öffnen.</translation>
    </message>
    <message>
        <source>One Way</source>
        <translation>Einbahnstraße</translation>
    </message>
    <message>
        <source>Arrow gates open only the way they point.</source>
        <translation>Pfeiltore öffnen sich nur in Pfeilrichtung.</translation>
    </message>
    <message>
        <source>The Red Key</source>
        <translation>Der rote Schlüssel</translation>
    </message>
    <message>
        <source>A locked gate needs the key of its colour.</source>
        <translation>Jedes Schloss will den Schlüssel seiner Farbe.</translation>
    </message>
    <message>
        <source>Rock Door</source>
        <translation>Felsentür</translation>
    </message>
    <message>
        <source>Walk into rocks to push them out of the way.</source>
        <translation>Lauf gegen Felsen, um sie aus dem Weg zu schieben.</translation>
    </message>
    <message>
        <source>Heavy Boulder</source>
        <translation>Schwerer Brocken</translation>
    </message>
    <message>
        <source>Push the boulder too. Deep water sinks it.</source>
        <translation>Schieb auch den Brocken. In tiefem Wasser versinkt er.</translation>
    </message>
    <message>
        <source>Raft Hopping</source>
        <translation>Floßhüpfen</translation>
    </message>
    <message>
        <source>Rafts carry you over water, but sink behind you.</source>
        <translation>Flöße tragen dich übers Wasser, gehen aber hinter dir unter.</translation>
    </message>
    <message>
        <source>Cage Bridge</source>
        <translation>Käfigbrücke</translation>
    </message>
    <message>
        <source>Push cages into the water to make a bridge.</source>
        <translation>Schieb Käfige ins Wasser, um eine Brücke zu bauen.</translation>
    </message>
    <message>
        <source>Caged Bananas</source>
        <translation>Bananen im Käfig</translation>
    </message>
    <message>
        <source>Push the cages off the bananas first.</source>
        <translation>Schieb zuerst die Käfige von den Bananen.</translation>
    </message>
    <message>
        <source>Rolling Ball</source>
        <translation>Rollende Kugel</translation>
    </message>
    <message>
        <source>A pushed ball rolls on until it hits something.</source>
        <translation>Eine angestoßene Kugel rollt, bis sie irgendwo anstößt.</translation>
    </message>
    <message>
        <source>Moving Floor</source>
        <translation>Laufband</translation>
    </message>
    <message>
        <source>Floor arrows carry you the way they point.</source>
        <translation>Bodenpfeile tragen dich in ihre Richtung.</translation>
    </message>
    <message>
        <source>Tortoise Parade</source>
        <translation>Schildkrötenparade</translation>
    </message>
    <message>
        <source>Tortoises only plod along. Walk round them.</source>
        <translation>Schildkröten trotten nur dahin. Geh um sie herum.</translation>
    </message>
    <message>
        <source>Rodent Run</source>
        <translation>Nagerrennen</translation>
    </message>
    <message>
        <source>Rodents bite from the side. Cross behind them.</source>
        <translation>Nager beißen von der Seite. Geh hinter ihnen vorbei.</translation>
    </message>
    <message>
        <source>Crocodile Creek</source>
        <translation>Krokodilbach</translation>
    </message>
    <message>
        <source>Crocodiles snap at anyone beside them.</source>
        <translation>Krokodile schnappen nach allem neben sich.</translation>
    </message>
    <message>
        <source>Busy Bees</source>
        <translation>Fleißige Bienen</translation>
    </message>
    <message>
        <source>Bees sting up close. Leave their gate shut.</source>
        <translation>Bienen stechen aus der Nähe. Lass ihr Tor zu.</translation>
    </message>
    <message>
        <source>Hunter in the Bush</source>
        <translation>Jäger im Busch</translation>
    </message>
    <message>
        <source>Hunters shoot along rows. Hide behind the rock.</source>
        <translation>Jäger schießen quer. Versteck dich hinterm Fels.</translation>
    </message>
    <message>
        <source>Lucky Finds</source>
        <translation>Glücksfunde</translation>
    </message>
    <message>
        <source>Hearts give lives. A star earns a bonus level.</source>
        <translation>Herzen geben Leben. Ein Stern bringt ein Bonuslevel.</translation>
    </message>
    <message>
        <source>Taking Back</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Stand level with an ape&apos;s head to grab from it.</source>
        <translation>Stell dich auf Kopfhöhe eines Affen, um ihm etwas zu nehmen.</translation>
    </message>
    <message>
        <source>Ferry</source>
        <translation>Die Fähre</translation>
    </message>
    <message>
        <source>A raft carries you once. Feed the near ape first.</source>
        <translation>Ein Floß trägt nur einmal. Erst den nahen Affen!</translation>
    </message>
    <message>
        <source>Three Shores</source>
        <translation>Drei Ufer</translation>
    </message>
    <message>
        <source>Two lakes, two rafts, three apes: plan every crossing.</source>
        <translation>Zwei Seen, zwei Flöße, drei Affen: plane jede Überfahrt.</translation>
    </message>
    <message>
        <source>The Last Raft</source>
        <translation>Das letzte Floß</translation>
    </message>
    <message>
        <source>Once across, there is no way back.</source>
        <translation>Einmal drüben, gibt es keinen Weg zurück.</translation>
    </message>
    <message>
        <source>Rocks by the Shafts</source>
        <translation>Felsen an den Schächten</translation>
    </message>
    <message>
        <source>A rock pushed up a shaft never comes down.</source>
        <translation>Ein Felsen, den du in einen Schacht schiebst, kommt nie wieder heraus.</translation>
    </message>
    <message>
        <source>Stepping Stones</source>
        <translation>Trittsteine</translation>
    </message>
    <message>
        <source>Cages sunk in a lake make a path: two in a line.</source>
        <translation>Im See versenkte Käfige ergeben einen Weg: zwei in einer Reihe.</translation>
    </message>
    <message>
        <source>Cage Walk</source>
        <translation>Käfigpfad</translation>
    </message>
    <message>
        <source>A cage pushed to the wrong place stays there.</source>
        <translation>Ein Käfig, den du an die falsche Stelle schiebst, bleibt dort.</translation>
    </message>
    <message>
        <source>Slipway</source>
        <translation>Die Rutsche</translation>
    </message>
    <message>
        <source>Where the arrows end, a cage stays for good.</source>
        <translation>Wo die Pfeile enden, bleibt ein Käfig für immer.</translation>
    </message>
    <message>
        <source>Empty Hands</source>
        <translation>Leere Hände</translation>
    </message>
    <message>
        <source>An ape takes any banana you carry past it.</source>
        <translation>Ein Affe nimmt jede Banane, die du an ihm vorbeiträgst.</translation>
    </message>
    <message>
        <source>First Down the Line</source>
        <translation>Der Erste bleibt liegen</translation>
    </message>
    <message>
        <source>The first thing the arrows carry stays where they end.</source>
        <translation>Was die Pfeile zuerst tragen, bleibt an ihrem Ende liegen.</translation>
    </message>
    <message>
        <source>The Stopper</source>
        <translation>Der Prellbock</translation>
    </message>
    <message>
        <source>A gate stops the arrows&apos; load until you pass it.</source>
        <translation>Ein Tor hält auf, was die Pfeile tragen, bis du hindurchgehst.</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Der Türstopper</translation>
    </message>
    <message>
        <source>Think twice before you move the boulder.</source>
        <translation>Überleg zweimal, bevor du den Brocken bewegst.</translation>
    </message>
    <message>
        <source>Errands by Raft</source>
        <translation>Botengänge per Floß</translation>
    </message>
    <message>
        <source>Count the rafts on each river before you cross.</source>
        <translation>Zähl die Flöße auf jedem Fluss, bevor du übersetzt.</translation>
    </message>
    <message>
        <source>Ferry Rounds</source>
        <translation>Fährrunden</translation>
    </message>
    <message>
        <source>Every raft carries you only once, and none is spare.</source>
        <translation>Jedes Floß trägt dich nur einmal, und keins ist übrig.</translation>
    </message>
    <message>
        <source>With the Current</source>
        <translation>Mit der Strömung</translation>
    </message>
    <message>
        <source>Four Banks</source>
        <translation>Vier Ufer</translation>
    </message>
    <message>
        <source>The Far Key</source>
        <translation>Der ferne Schlüssel</translation>
    </message>
    <message>
        <source>The key lies across two rivers. Count every crossing.</source>
        <translation>Der Schlüssel liegt jenseits von zwei Flüssen. Zähl jede Überfahrt.</translation>
    </message>
    <message>
        <source>Heads Down</source>
        <translation>Kopf einziehen</translation>
    </message>
    <message>
        <source>Locked Pocket</source>
        <translation>Die verschlossene Nische</translation>
    </message>
    <message>
        <source>The pocket door needs the key from the top passage.</source>
        <translation>Die Tür zur Nische braucht den Schlüssel aus dem oberen Gang.</translation>
    </message>
    <message>
        <source>Toll Corners</source>
        <translation>Wegzoll an den Ecken</translation>
    </message>
    <message>
        <source>Corner apes take whatever you carry past them.</source>
        <translation>Affen an den Ecken nehmen dir jede Banane ab, die du an ihnen vorbeiträgst.</translation>
    </message>
    <message>
        <source>Mind the Chute</source>
        <translation>Vorsicht, Rutsche!</translation>
    </message>
    <message>
        <source>Low Road, High Road</source>
        <translation>Unten durch, oben drüber</translation>
    </message>
    <message>
        <source>Roundabout</source>
        <translation>Kreisverkehr</translation>
    </message>
    <message>
        <source>Pick Your Drop</source>
        <translation>Wähl deine Rutsche</translation>
    </message>
    <message>
        <source>Keys Before Bananas</source>
        <translation>Erst die Schlüssel, dann die Bananen</translation>
    </message>
    <message>
        <source>Spare in Hand</source>
        <translation>Eine Banane in Reserve</translation>
    </message>
    <message>
        <source>Two Streams</source>
        <translation>Zwei Bäche</translation>
    </message>
    <message>
        <source>Count the rocks each stream gets.</source>
        <translation>Zähl die Felsen, die jeder Bach bekommt.</translation>
    </message>
    <message>
        <source>Raise the Dam</source>
        <translation>Stau den Bach</translation>
    </message>
    <message>
        <source>Deep Enough</source>
        <translation>Tief genug</translation>
    </message>
    <message>
        <source>Count how far each cage should fall before you push it.</source>
        <translation>Überleg dir, wie tief jeder Käfig fallen soll, bevor du ihn schiebst.</translation>
    </message>
    <message>
        <source>Both Rows</source>
        <translation>Beide Reihen</translation>
    </message>
    <message>
        <source>Both Sides of the Stream</source>
        <translation>Beide Seiten des Bachs</translation>
    </message>
    <message>
        <source>Each ape sits on its own side of the stream.</source>
        <translation>Jeder Affe sitzt auf seiner eigenen Seite des Bachs.</translation>
    </message>
    <message>
        <source>The chute only goes down: finish up here first.</source>
        <translation>Die Rutsche geht nur abwärts: Mach erst oben fertig.</translation>
    </message>
    <message>
        <source>A stone sent down the chute waits at the bottom.</source>
        <translation>Ein Stein in der Rutsche wartet unten auf dich.</translation>
    </message>
    <message>
        <source>Change rows to slip past a stone, not push it.</source>
        <translation>Wechsle die Reihe, statt den Stein zu schieben.</translation>
    </message>
    <message>
        <source>Every lane runs one way: plan each lap.</source>
        <translation>Jede Bahn ist eine Einbahn: Plane jede Runde.</translation>
    </message>
    <message>
        <source>A stream stacks its rocks; a full one is a path.</source>
        <translation>Der Bach stapelt Felsen. Voll ist er ein Weg.</translation>
    </message>
    <message>
        <source>The lake is two cells tall; a cage fills one row.</source>
        <translation>Der See ist zwei hoch, ein Käfig füllt eine Reihe.</translation>
    </message>
    <message>
        <source>Each chute lands in its own room; doors go one way.</source>
        <translation>Jede Rutsche hat ihren Raum; Pfeiltüren sind Einbahn.</translation>
    </message>
    <message>
        <source>Free crossings go one way. Save rafts for the rest.</source>
        <translation>Pfeile führen nur hinüber. Spar dir die Flöße auf.</translation>
    </message>
    <message>
        <source>Not every key leads down. Drop with a banana.</source>
        <translation>Nicht jeder Schlüssel führt hinab. Rutsch mit Banane.</translation>
    </message>
    <message>
        <source>Arrows carry you as often as you like; a raft once.</source>
        <translation>Pfeile tragen dich beliebig oft, ein Floß nur einmal.</translation>
    </message>
    <message>
        <source>The ape holding two sets everyone&apos;s share.</source>
        <translation>Der Affe mit zwei Bananen gibt das Maß vor.</translation>
    </message>
</context>
<context>
    <name>Ui</name>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>You have completed %1</source>
        <translation>Du hast %1 geschafft</translation>
    </message>
    <message>
        <source>You have completed this set of levels</source>
        <translation>Du hast diese Level-Sammlung geschafft</translation>
    </message>
    <message>
        <source>Bonus Level</source>
        <translation>Bonuslevel</translation>
    </message>
    <message>
        <source>End of Bonus Level</source>
        <translation>Ende des Bonuslevels</translation>
    </message>
    <message>
        <source>Testing Level</source>
        <translation>Level im Test</translation>
    </message>
    <message>
        <source>Testing Level %1</source>
        <translation>Test von Level %1</translation>
    </message>
    <message>
        <source>Level Failed</source>
        <translation>Level verloren</translation>
    </message>
    <message>
        <source>Level Complete</source>
        <translation>Level geschafft</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Try again...</source>
        <translation>Versuch es noch einmal …</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Load an existing game</source>
        <translation>Gespeichertes Spiel laden</translation>
    </message>
    <message>
        <source>Create your own levels</source>
        <translation>Eigene Level bauen</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Fliesen</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Ruhig</translation>
    </message>
    <message>
        <source>Embossed</source>
        <translation>Geprägt</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>&amp;Stretch to fill screen</source>
        <translation>Auf Fenstergröße &amp;strecken</translation>
    </message>
    <message>
        <source>&amp;Finish editing and play game</source>
        <translation>Bearbeiten &amp;beenden und spielen</translation>
    </message>
    <message>
        <source>&amp;Finish testing and play game</source>
        <translation>Test &amp;beenden und spielen</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Save (under a new name)...</source>
        <translation>&amp;Speichern (unter neuem Namen) …</translation>
    </message>
    <message>
        <source>&amp;Save game...</source>
        <translation>Spiel &amp;speichern …</translation>
    </message>
    <message>
        <source>Save &amp;as &quot;%1&quot;</source>
        <translation>&amp;Als „%1“ speichern</translation>
    </message>
    <message>
        <source>Skip to &amp;next level</source>
        <translation>Zum &amp;nächsten Level springen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <source>Finish &amp;testing level</source>
        <translation>&amp;Test beenden</translation>
    </message>
    <message>
        <source>&amp;Test this level</source>
        <translation>Dieses Level &amp;testen</translation>
    </message>
    <message>
        <source>Untitled.qby</source>
        <translation>Unbenannt.qby</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Load game...</source>
        <translation>Spiel &amp;laden …</translation>
    </message>
    <message>
        <source>&amp;Reload last saved game</source>
        <translation>&amp;Zuletzt gespeichertes Spiel laden</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>&amp;Als … speichern</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Restart level</source>
        <translation>Level &amp;neu starten</translation>
    </message>
    <message>
        <source>&amp;Edit this level</source>
        <translation>Dieses Level &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add new level</source>
        <translation>Neues Level &amp;hinzufügen</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>Am &amp;Anfang</translation>
    </message>
    <message>
        <source>At the &amp;end</source>
        <translation>Am &amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Before this level</source>
        <translation>&amp;Vor diesem Level</translation>
    </message>
    <message>
        <source>&amp;After this level</source>
        <translation>&amp;Nach diesem Level</translation>
    </message>
    <message>
        <source>&amp;Remove this level</source>
        <translation>Dieses Level &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Move this level</source>
        <translation>Dieses Level &amp;verschieben</translation>
    </message>
    <message>
        <source>To &amp;start</source>
        <translation>An den &amp;Anfang</translation>
    </message>
    <message>
        <source>To &amp;end</source>
        <translation>An das &amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Nach &amp;vorn</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Nach &amp;hinten</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Vorheriges</translation>
    </message>
    <message>
        <source>Cop&amp;y level to clipboard</source>
        <translation>Level in die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste level from clipboard</source>
        <translation>Level aus der Zwischenablage ei&amp;nfügen</translation>
    </message>
    <message>
        <source>&amp;Create new set of levels</source>
        <translation>Neue Level-Sammlung &amp;anlegen</translation>
    </message>
    <message>
        <source>&amp;Load set of levels...</source>
        <translation>Level-Sammlung &amp;laden …</translation>
    </message>
    <message>
        <source>Play the &amp;standard levels</source>
        <translation>&amp;Standard-Level spielen</translation>
    </message>
    <message>
        <source>&amp;Save set of levels</source>
        <translation>Level-Sammlung &amp;speichern</translation>
    </message>
    <message>
        <source>Save set of levels &amp;as...</source>
        <translation>Level-Sammlung speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Information bar</source>
        <translation>&amp;Infoleiste</translation>
    </message>
    <message>
        <source>On the &amp;left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>On the &amp;right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>At the &amp;top and bottom</source>
        <translation>&amp;Oben und unten</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Complex</source>
        <translation>&amp;Aufwendig</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>&amp;Einfach</translation>
    </message>
    <message>
        <source>&amp;Normal size</source>
        <translation>&amp;Normale Größe</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Level &amp;properties...</source>
        <translation>Level-&amp;Eigenschaften …</translation>
    </message>
    <message>
        <source>Colour and &amp;texture</source>
        <translation>Farbe und &amp;Textur</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>&amp;Hintergrund …</translation>
    </message>
    <message>
        <source>&amp;Lakes...</source>
        <translation>&amp;Seen …</translation>
    </message>
    <message>
        <source>&amp;Walls...</source>
        <translation>&amp;Mauern …</translation>
    </message>
    <message>
        <source>&amp;Resize level...</source>
        <translation>Level&amp;größe ändern …</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>&amp;Waagrecht spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>Sen&amp;krecht spiegeln</translation>
    </message>
    <message>
        <source>&amp;Show this level on start-up</source>
        <translation>Dieses Level beim &amp;Start zeigen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Steuerung …</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Very slow</source>
        <translation>&amp;Sehr langsam</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>V&amp;ery fast</source>
        <translation>Seh&amp;r schnell</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>As the &amp;desktop</source>
        <translation>Wie der &amp;Desktop</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;Visit the web site</source>
        <translation>&amp;Webseite besuchen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über …</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>%1 to drop the banana</source>
        <translation>%1, um die Banane abzulegen</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Keine)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Pfeil oben</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Numpad *</source>
        <translation>Ziffernblock *</translation>
    </message>
    <message>
        <source>Numpad +</source>
        <translation>Ziffernblock +</translation>
    </message>
    <message>
        <source>Numpad -</source>
        <translation>Ziffernblock -</translation>
    </message>
    <message>
        <source>Numpad .</source>
        <translation>Ziffernblock ,</translation>
    </message>
    <message>
        <source>Numpad /</source>
        <translation>Ziffernblock /</translation>
    </message>
    <message>
        <source>Numpad %1</source>
        <translation>Ziffernblock %1</translation>
    </message>
    <message>
        <source>Use arrow keys</source>
        <translation>Pfeiltasten drücken</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>%1 drücken</translation>
    </message>
    <message>
        <source>Left-click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Double-click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Press %1, %2, %3 or %4</source>
        <translation>%1, %2, %3 oder %4 drücken</translation>
    </message>
    <message>
        <source>No control specified</source>
        <translation>Keine Steuerung festgelegt</translation>
    </message>
    <message>
        <source>It&apos;s feeding time in the jungle! There are plenty of bananas to go round, but unfortunately the apes are greedy and don&apos;t want to share.<byte value="xd"/>
<byte value="xd"/>
Your job is to negotiate each level, handing out the bananas EQUALLY between the hungry apes, while avoiding beasts and hazards.<byte value="xd"/>
<byte value="xd"/>
%1 to move.<byte value="xd"/>
%2 to grab a banana.<byte value="xd"/>
%3 to drop a banana.<byte value="xd"/>
<byte value="xd"/>
Press F1 for more information.</source>
        <translation>Fütterungszeit im Dschungel! Es gibt Bananen genug für alle, aber leider sind die Affen gierig und wollen nicht teilen.<byte value="xd"/>
<byte value="xd"/>
Deine Aufgabe: Schaffe jedes Level und verteile die Bananen GERECHT unter den hungrigen Affen – und nimm dich vor wilden Tieren und Gefahren in Acht.<byte value="xd"/>
<byte value="xd"/>
%1, um dich zu bewegen.<byte value="xd"/>
%2, um eine Banane zu nehmen.<byte value="xd"/>
%3, um eine Banane abzulegen.<byte value="xd"/>
<byte value="xd"/>
F1 drücken für mehr Informationen.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>Le&amp;vels...</source>
        <translation>Le&amp;vel …</translation>
    </message>
    <message>
        <source>Allow &amp;rewind</source>
        <translation>&amp;Zurückspulen erlauben</translation>
    </message>
    <message>
        <source>Boss key</source>
        <translation>Chef-Taste</translation>
    </message>
    <message>
        <source>Beware of beasts!</source>
        <translation>Vorsicht vor wilden Tieren!</translation>
    </message>
    <message>
        <source>%1 to pick up a banana</source>
        <translation>%1, um eine Banane aufzuheben</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Bonus level awarded!</source>
        <translation>Bonuslevel gewonnen!</translation>
    </message>
    <message>
        <source>Extra life</source>
        <translation>Extraleben</translation>
    </message>
    <message>
        <source>The winking brown starfish is watching you!</source>
        <translation>Der zwinkernde braune Seestern beobachtet dich!</translation>
    </message>
    <message>
        <source>Extra time</source>
        <translation>Extrazeit</translation>
    </message>
    <message>
        <source>Catch bananas and beware of falling rocks!</source>
        <translation>Fang Bananen und pass auf fallende Felsen auf!</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1, um dich zu bewegen</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>Weiter mit beliebiger Taste</translation>
    </message>
    <message>
        <source>Beware of arrows!</source>
        <translation>Vorsicht vor Pfeilen!</translation>
    </message>
    <message>
        <source>Watch out for falling rocks!</source>
        <translation>Achtung, fallende Felsen!</translation>
    </message>
    <message>
        <source>Time up!</source>
        <translation>Die Zeit ist um!</translation>
    </message>
    <message>
        <source>Press F5 to try again</source>
        <translation>F5 drücken für einen neuen Versuch</translation>
    </message>
    <message>
        <source>Press F2 to start a new game</source>
        <translation>F2 drücken für ein neues Spiel</translation>
    </message>
    <message>
        <source>Invincibility</source>
        <translation>Unverwundbarkeit</translation>
    </message>
    <message>
        <source>Good behaviour</source>
        <translation>Gutes Benehmen</translation>
    </message>
    <message>
        <source>No clipping</source>
        <translation>Durch Wände gehen</translation>
    </message>
    <message>
        <source>Repel beasts</source>
        <translation>Tiere vertreiben</translation>
    </message>
    <message>
        <source>No force</source>
        <translation>Keine Kraftpfeile</translation>
    </message>
    <message>
        <source>Click on the creature you wish to control</source>
        <translation>Klick auf das Wesen, das du steuern willst</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is on</source>
        <translation>„%1“ ist an</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is off</source>
        <translation>„%1“ ist aus</translation>
    </message>
    <message>
        <source>You now control the selected creature</source>
        <translation>Du steuerst jetzt das gewählte Wesen</translation>
    </message>
    <message>
        <source>You cannot control this object</source>
        <translation>Dieses Objekt kannst du nicht steuern</translation>
    </message>
    <message>
        <source>Sorry, the standard set of levels could not be loaded, because the file %1 is corrupt or not found.</source>
        <translation>Die Standard-Level konnten leider nicht geladen werden, weil die Datei %1 beschädigt ist oder fehlt.</translation>
    </message>
    <message>
        <source>Sorry, the levels could not be pasted, because the following error occurred:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Die Level konnten leider nicht eingefügt werden, weil folgender Fehler auftrat:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Sorry, the levels could not be loaded, because the following error occurred:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Die Level konnten leider nicht geladen werden, weil folgender Fehler auftrat:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>This set of levels was created with a later version of %1.<byte value="xd"/>
Some features may not work correctly.</source>
        <translation>Diese Level-Sammlung wurde mit einer neueren Version von %1 erstellt.<byte value="xd"/>
Manches funktioniert vielleicht nicht richtig.</translation>
    </message>
    <message>
        <source>There are too many levels in this file.<byte value="xd"/>
Not all of them will be loaded.</source>
        <translation>Diese Datei enthält zu viele Level.<byte value="xd"/>
Nicht alle werden geladen.</translation>
    </message>
    <message>
        <source>There are too many levels on the clipboard.<byte value="xd"/>
Not all of them will be pasted.</source>
        <translation>Die Zwischenablage enthält zu viele Level.<byte value="xd"/>
Nicht alle werden eingefügt.</translation>
    </message>
    <message>
        <source>This file does not contain any valid %1 levels.</source>
        <translation>Diese Datei enthält keine gültigen %1-Level.</translation>
    </message>
    <message>
        <source>The clipboard does not contain any valid %1 levels.</source>
        <translation>Die Zwischenablage enthält keine gültigen %1-Level.</translation>
    </message>
    <message>
        <source>The following error occurred saving this set of levels:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Beim Speichern dieser Level-Sammlung trat folgender Fehler auf:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The following error occurred pasting this set of levels:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Beim Kopieren dieser Level-Sammlung trat folgender Fehler auf:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>erasing</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>moving the player</source>
        <translation>Spieler versetzen</translation>
    </message>
    <message>
        <source>clearing</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source> - hold down Shift to draw out a rectangular area</source>
        <translation> – Umschalt gedrückt halten, um ein Rechteck aufzuziehen</translation>
    </message>
    <message>
        <source> - click to clear a space</source>
        <translation> – klicken, um ein Feld zu leeren</translation>
    </message>
    <message>
        <source> - click to move the player</source>
        <translation> – klicken, um den Spieler zu versetzen</translation>
    </message>
    <message>
        <source> - left-click to add a block, right-click to remove it</source>
        <translation> – Linksklick setzt einen Block, Rechtsklick entfernt ihn</translation>
    </message>
    <message>
        <source>Click to select this block.</source>
        <translation>Klicken, um diesen Block zu wählen.</translation>
    </message>
    <message>
        <source>flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>A level must include a player.</source>
        <translation>Ein Level braucht einen Spieler.</translation>
    </message>
    <message>
        <source>The bananas must not be equally distributed between the apes when a level begins.</source>
        <translation>Zu Beginn eines Levels dürfen die Bananen nicht schon gerecht unter den Affen verteilt sein.</translation>
    </message>
    <message>
        <source>A level must include at least one ape.</source>
        <translation>Ein Level braucht mindestens einen Affen.</translation>
    </message>
    <message>
        <source>Sorry, this level includes too many apes.</source>
        <translation>Dieses Level hat leider zu viele Affen.</translation>
    </message>
    <message>
        <source>A level must include at least one banana for each ape.</source>
        <translation>Ein Level braucht mindestens eine Banane für jeden Affen.</translation>
    </message>
    <message>
        <source>%1 ape</source>
        <translation>%1 Affen</translation>
    </message>
    <message>
        <source>%1 apes</source>
        <translation>%1 Affen</translation>
    </message>
    <message>
        <source>%1 banana</source>
        <translation>%1 Banane</translation>
    </message>
    <message>
        <source>%1 bananas</source>
        <translation>%1 Bananen</translation>
    </message>
    <message>
        <source>This level includes %1 and %2</source>
        <translation>Dieses Level hat %1 und %2</translation>
    </message>
    <message>
        <source> (%1 banana per ape)</source>
        <translation> (%1 Banane je Affe)</translation>
    </message>
    <message>
        <source> (%1 bananas per ape)</source>
        <translation> (%1 Bananen je Affe)</translation>
    </message>
    <message>
        <source>The clipboard is not available.</source>
        <translation>Die Zwischenablage ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 läuft bereits.</translation>
    </message>
    <message>
        <source>%1 could not make its lock file %2 (%3), so it cannot tell whether it is already running. It starts all the same.</source>
        <translation>%1 konnte seine Sperrdatei %2 nicht anlegen (%3) und kann daher nicht feststellen, ob es bereits läuft. Es startet trotzdem.</translation>
    </message>
    <message>
        <source>Sorry, the text you have entered is too long.</source>
        <translation>Der eingegebene Text ist leider zu lang.</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>Bitte gib eine gültige Zahl ein.</translation>
    </message>
    <message>
        <source>Do you want to abandon the game that you are currently playing?</source>
        <translation>Willst du das laufende Spiel abbrechen?</translation>
    </message>
    <message>
        <source>Do you want to save the changes that you have made to this set of levels?<byte value="xd"/>
(If you click No, your changes will be abandoned.)</source>
        <translation>Willst du die Änderungen an dieser Level-Sammlung speichern?<byte value="xd"/>
(Bei „Nein“ gehen deine Änderungen verloren.)</translation>
    </message>
    <message>
        <source>Boss (quick minimize)</source>
        <translation>Chef (schnell minimieren)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pop-up menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Move towards pointer</source>
        <translation>Zum Mauszeiger laufen</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Left-click:</source>
        <translation>Linksklick:</translation>
    </message>
    <message>
        <source>Right-click:</source>
        <translation>Rechtsklick:</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Doppelklick:</translation>
    </message>
    <message>
        <source>Sorry, you cannot use this key.</source>
        <translation>Diese Taste kannst du leider nicht verwenden.</translation>
    </message>
    <message>
        <source>You can only use each key for one control.</source>
        <translation>Jede Taste kann nur für eine Steuerung verwendet werden.</translation>
    </message>
    <message>
        <source>You must specify controls for moving, grabbing and dropping.</source>
        <translation>Du musst Steuerungen für Bewegen, Nehmen und Ablegen festlegen.</translation>
    </message>
    <message>
        <source>(Quick minimize when your boss walks into the room and catches you playing games!)</source>
        <translation>(Schnell minimieren, wenn der Chef hereinkommt und dich beim Spielen erwischt!)</translation>
    </message>
    <message>
        <source>Please press the key that you wish to use for this control.</source>
        <translation>Bitte drück die Taste, die du für diese Steuerung verwenden willst.</translation>
    </message>
    <message>
        <source>(Press Escape to cancel.)</source>
        <translation>(Esc bricht ab.)</translation>
    </message>
    <message>
        <source>%1 cannot start, because its pictures could not be read from this folder:</source>
        <translation>%1 kann nicht starten, weil seine Bilder aus diesem Ordner nicht gelesen werden konnten:</translation>
    </message>
    <message>
        <source>%1 cannot start, because its pictures could not be read from any of these folders:</source>
        <translation>%1 kann nicht starten, weil seine Bilder aus keinem dieser Ordner gelesen werden konnten:</translation>
    </message>
    <message>
        <source>(no folder was found)</source>
        <translation>(kein Ordner gefunden)</translation>
    </message>
    <message>
        <source>If the game&apos;s data lies elsewhere, set the environment variable QUILLABY_DATA to that folder (the one that holds Default.qby and the folder &quot;sprites&quot;) and start the game again.</source>
        <translation>Liegen die Daten des Spiels woanders, setze die Umgebungsvariable QUILLABY_DATA auf diesen Ordner (den mit Default.qby und dem Ordner „sprites“) und starte das Spiel neu.</translation>
    </message>
    <message>
        <source>level properties</source>
        <translation>Level-Eigenschaften</translation>
    </message>
    <message>
        <source>colour and texture</source>
        <translation>Farbe und Textur</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <translation>%1 &amp;besuchen</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>&amp;Über %1 …</translation>
    </message>
    <message>
        <source>Visit the %1 web site for information and updates.</source>
        <translation>Auf der Webseite von %1 gibt es Informationen und Neuigkeiten.</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <translation>Dein Webbrowser konnte leider nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Quillaby High Scores</source>
        <translation>Quillaby-Bestenliste</translation>
    </message>
    <message>
        <source>Congratulations! You have achieved a high score.<byte value="xd"/>
Please enter your name...</source>
        <translation>Glückwunsch! Du hast es in die Bestenliste geschafft.<byte value="xd"/>
Bitte gib deinen Namen ein …</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>Bitte gib deinen Namen ein</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the high score table?</source>
        <translation>Willst du die Bestenliste wirklich leeren?</translation>
    </message>
    <message>
        <source>The high score table is currently empty.</source>
        <translation>Die Bestenliste ist zurzeit leer.</translation>
    </message>
    <message>
        <source>The name of a level cannot hold the character &quot;%1&quot;. Please use another.</source>
        <translation>Der Name eines Levels kann das Zeichen „%1“ nicht enthalten. Bitte nimm ein anderes.</translation>
    </message>
    <message>
        <source>The hint of a level cannot hold the character &quot;%1&quot;. Please use another.</source>
        <translation>Der Tipp eines Levels kann das Zeichen „%1“ nicht enthalten. Bitte nimm ein anderes.</translation>
    </message>
    <message>
        <source>Save saved game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load saved game</source>
        <translation>Gespeichertes Spiel laden</translation>
    </message>
    <message>
        <source>Save set of levels</source>
        <translation>Level-Sammlung speichern</translation>
    </message>
    <message>
        <source>Load set of levels</source>
        <translation>Level-Sammlung laden</translation>
    </message>
    <message>
        <source>Enter a name for this saved game:</source>
        <translation>Gib einen Namen für diesen Spielstand ein:</translation>
    </message>
    <message>
        <source>Enter a name for this set of levels:</source>
        <translation>Gib einen Namen für diese Level-Sammlung ein:</translation>
    </message>
    <message>
        <source>Select a saved game to load:</source>
        <translation>Wähle einen Spielstand zum Laden:</translation>
    </message>
    <message>
        <source>Select a set of levels to load:</source>
        <translation>Wähle eine Level-Sammlung zum Laden:</translation>
    </message>
    <message>
        <source>My saved game</source>
        <translation>Mein Spielstand</translation>
    </message>
    <message>
        <source>My set of levels</source>
        <translation>Meine Level-Sammlung</translation>
    </message>
    <message>
        <source>Delete saved game</source>
        <translation>Spielstand löschen</translation>
    </message>
    <message>
        <source>Sorry, you cannot use any of the following characters:<byte value="xd"/>
   %1</source>
        <translation>Folgende Zeichen kannst du leider nicht verwenden:<byte value="xd"/>
   %1</translation>
    </message>
    <message>
        <source>No games have been saved yet.</source>
        <translation>Es wurden noch keine Spiele gespeichert.</translation>
    </message>
    <message>
        <source>Your game will be saved from the point at which you started this level.<byte value="xd"/>
Your position within the level will not be remembered.</source>
        <translation>Dein Spiel wird mit dem Stand vom Beginn dieses Levels gespeichert.<byte value="xd"/>
Deine Position im Level wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this saved game?</source>
        <translation>Willst du diesen Spielstand wirklich löschen?</translation>
    </message>
    <message>
        <source>Sorry, you have too many games saved.<byte value="xd"/>
<byte value="xd"/>
Please delete some games (by selecting them and pressing the Delete key), or choose to overwrite an existing game.</source>
        <translation>Du hast leider zu viele Spiele gespeichert.<byte value="xd"/>
<byte value="xd"/>
Bitte lösche einige (auswählen und Entf drücken) oder überschreibe ein vorhandenes.</translation>
    </message>
    <message>
        <source>The name you have chosen is already in use.<byte value="xd"/>
Do you want this saved game to be overwritten?</source>
        <translation>Der gewählte Name ist schon vergeben.<byte value="xd"/>
Soll dieser Spielstand überschrieben werden?</translation>
    </message>
    <message>
        <source>The folder name you have specified is invalid.</source>
        <translation>Der angegebene Ordnername ist ungültig.</translation>
    </message>
    <message>
        <source>Please specify a valid file name.</source>
        <translation>Bitte gib einen gültigen Dateinamen an.</translation>
    </message>
    <message>
        <source>The name you have specified is too long.</source>
        <translation>Der angegebene Name ist zu lang.</translation>
    </message>
    <message>
        <source>The specified set of levels was not found.</source>
        <translation>Die angegebene Level-Sammlung wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified set of levels already exists.<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>Die angegebene Level-Sammlung gibt es schon.<byte value="xd"/>
Willst du sie überschreiben?</translation>
    </message>
    <message>
        <source>This set of levels is already loaded.</source>
        <translation>Diese Level-Sammlung ist bereits geladen.</translation>
    </message>
    <message>
        <source>This set of levels is read-only.<byte value="xd"/>
You cannot load it while in level-editing mode.</source>
        <translation>Diese Level-Sammlung ist schreibgeschützt.<byte value="xd"/>
Im Level-Editor kannst du sie nicht laden.</translation>
    </message>
    <message>
        <source>The new language is used when Quillaby is started again.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Quillaby.</translation>
    </message>
    <message>
        <source>Copyright © The Quillaby developers. Quillaby comes with no warranty; you may copy and share it freely.</source>
        <translation>Copyright © Die Quillaby-Entwickler. Quillaby kommt ohne jede Gewähr; du darfst es frei kopieren und weitergeben.</translation>
    </message>
    <message>
        <source>Quillaby did not end properly while a set of levels had unsaved changes.<byte value="xd"/>
Do you want to restore the set as it was then?</source>
        <translation>Quillaby wurde nicht richtig beendet, während eine Level-Sammlung ungespeicherte Änderungen hatte.<byte value="xd"/>
Willst du die Sammlung so wiederherstellen, wie sie damals war?</translation>
    </message>
    <message>
        <source>If you resize the level in this way, some of its contents will be lost.<byte value="xd"/>
Do you want to continue?</source>
        <translation>Wenn du die Größe so änderst, geht ein Teil des Levels verloren.<byte value="xd"/>
Willst du fortfahren?</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Error saving game.</source>
        <translation>Fehler beim Speichern des Spiels.</translation>
    </message>
    <message>
        <source>Error loading game.</source>
        <translation>Fehler beim Laden des Spiels.</translation>
    </message>
    <message>
        <source>add level</source>
        <translation>Level hinzufügen</translation>
    </message>
    <message>
        <source>remove level</source>
        <translation>Level entfernen</translation>
    </message>
    <message>
        <source>move level</source>
        <translation>Level verschieben</translation>
    </message>
    <message>
        <source>go to level</source>
        <translation>Level wechseln</translation>
    </message>
    <message>
        <source>paste level</source>
        <translation>Level einfügen</translation>
    </message>
    <message>
        <source>This level will now be displayed when %1 is loaded.</source>
        <translation>Dieses Level wird jetzt beim Start von %1 gezeigt.</translation>
    </message>
    <message>
        <source>Are you sure that you want to permanently remove this level?</source>
        <translation>Willst du dieses Level wirklich endgültig entfernen?</translation>
    </message>
    <message>
        <source>The file of this set of levels has been changed by another program since it was loaded or saved.<byte value="xd"/>
Do you want to overwrite it with your changes?</source>
        <translation>Die Datei dieser Level-Sammlung wurde seit dem Laden oder Speichern von einem anderen Programm geändert.<byte value="xd"/>
Willst du sie mit deinen Änderungen überschreiben?</translation>
    </message>
    <message>
        <source>The standard set of levels cannot be overwritten.</source>
        <translation>Die Standard-Level können nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>You cannot edit the default set of levels.</source>
        <translation>Die Standard-Level kannst du nicht bearbeiten.</translation>
    </message>
    <message>
        <source>You have won this level.<byte value="xd"/>
Keep this run as the solution of level %1 in %2?</source>
        <translation>Du hast dieses Level gewonnen.<byte value="xd"/>
Diesen Lauf als Lösung von Level %1 in %2 behalten?</translation>
    </message>
    <message>
        <source>The following error occurred reading %1:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Beim Lesen von %1 trat folgender Fehler auf:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>The following error occurred saving %1:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Beim Speichern von %1 trat folgender Fehler auf:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Lakes</source>
        <translation>Seen</translation>
    </message>
    <message>
        <source>Walls</source>
        <translation>Mauern</translation>
    </message>
    <message>
        <source>Colour and texture - %1</source>
        <translation>Farbe und Textur – %1</translation>
    </message>
    <message>
        <source>Red %1<byte value="xd"/>
Green %2<byte value="xd"/>
Blue %3</source>
        <translation>Rot %1<byte value="xd"/>
Grün %2<byte value="xd"/>
Blau %3</translation>
    </message>
    <message>
        <source>Increase red</source>
        <translation>Mehr Rot</translation>
    </message>
    <message>
        <source>Decrease red</source>
        <translation>Weniger Rot</translation>
    </message>
    <message>
        <source>Increase green</source>
        <translation>Mehr Grün</translation>
    </message>
    <message>
        <source>Decrease green</source>
        <translation>Weniger Grün</translation>
    </message>
    <message>
        <source>Increase blue</source>
        <translation>Mehr Blau</translation>
    </message>
    <message>
        <source>Decrease blue</source>
        <translation>Weniger Blau</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Heller</translation>
    </message>
    <message>
        <source>The game appears to be running very slowly with these View settings.<byte value="xd"/>
Would you like to turn off &apos;%1&apos; in order to improve performance?</source>
        <translation>Das Spiel scheint mit diesen Ansichtseinstellungen sehr langsam zu laufen.<byte value="xd"/>
Möchtest du „%1“ ausschalten, damit es schneller läuft?</translation>
    </message>
    <message>
        <source>This set of levels is read-only.</source>
        <translation>Diese Level-Sammlung ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>You have spent a lot of time on this level.<byte value="xd"/>
Would you like to skip to the next?</source>
        <translation>Du hängst schon lange an diesem Level.<byte value="xd"/>
Möchtest du zum nächsten springen?</translation>
    </message>
    <message>
        <source>Enter a level number (1-%1):</source>
        <translation>Gib eine Levelnummer ein (1–%1):</translation>
    </message>
    <message>
        <source>Go to level</source>
        <translation>Zu Level springen</translation>
    </message>
    <message>
        <source>This is not a valid level number.</source>
        <translation>Das ist keine gültige Levelnummer.</translation>
    </message>
    <message>
        <source>You are already playing this level.</source>
        <translation>Dieses Level spielst du gerade.</translation>
    </message>
    <message>
        <source>You have won this level.<byte value="xd"/>
Keep this run as the solution of level %1?</source>
        <translation>Du hast dieses Level gewonnen.<byte value="xd"/>
Diesen Lauf als Lösung von Level %1 behalten?</translation>
    </message>
    <message>
        <source>This set of levels has not been saved yet: the run will be kept beside it when you first save it, if the level is then as you tested it.</source>
        <translation>Diese Level-Sammlung ist noch nicht gespeichert: Der Lauf wird beim ersten Speichern neben ihr abgelegt, wenn das Level dann so ist, wie du es getestet hast.</translation>
    </message>
    <message>
        <source>The level as you tested it is not saved in %1 yet: the run will be kept when you save the set, if the level is then as you tested it.</source>
        <translation>Das Level, wie du es getestet hast, ist noch nicht in %1 gespeichert: Der Lauf wird beim Speichern der Sammlung abgelegt, wenn das Level dann so ist, wie du es getestet hast.</translation>
    </message>
    <message>
        <source>The run you kept for level %1 was not saved as its solution: the level has changed since you tested it.</source>
        <translation>Der Lauf, den du für Level %1 behalten wolltest, wurde nicht als Lösung gespeichert: Das Level hat sich seit deinem Test geändert.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be restored.</source>
        <translation>Die Wiederherstellungskopie %1 konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>It does not contain any valid %1 levels.</source>
        <translation>Sie enthält keine gültigen %1-Level.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Looking for a hint...</source>
        <translation>Suche einen Tipp …</translation>
    </message>
    <message>
        <source>Hint: follow the yellow marks.</source>
        <translation>Tipp: Folge den gelben Markierungen.</translation>
    </message>
    <message>
        <source>This level can no longer be won from here. Press F5 to restart it.</source>
        <translation>Von hier aus ist dieses Level nicht mehr zu gewinnen. Drücke F5, um es neu zu starten.</translation>
    </message>
    <message>
        <source>No hint was found in time.</source>
        <translation>In der Zeit wurde kein Tipp gefunden.</translation>
    </message>
    <message>
        <source>This file is too large.<byte value="xd"/>
Not all of its levels will be loaded.</source>
        <translation>Diese Datei ist zu groß.<byte value="xd"/>
Nicht alle ihre Level werden geladen.</translation>
    </message>
    <message>
        <source>This file is too large to be read completely, so the set cannot be saved over it.<byte value="xd"/>
Please save it under another name.</source>
        <translation>Diese Datei ist zu groß, um ganz gelesen zu werden; die Sammlung kann deshalb nicht darüber gespeichert werden.<byte value="xd"/>
Bitte speichere sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Aided</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>any key: try again     %1: rewind</source>
        <translation>beliebige Taste: nochmal     %1: zurückspulen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Bester Punktestand</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Richtzeit</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Rewound: this game&apos;s score will not enter the high-score table</source>
        <translation>Zurückgespult: Die Punkte dieses Spiels kommen nicht in die Bestenliste</translation>
    </message>
    <message>
        <source>This level can no longer be won from here. Press %1 to rewind, or F5 to restart it.</source>
        <translation>Von hier aus ist dieses Level nicht mehr zu gewinnen. Drücke %1 zum Zurückspulen oder F5, um es neu zu starten.</translation>
    </message>
    <message>
        <source>Chec&amp;k this level</source>
        <translation>Dieses Level &amp;prüfen</translation>
    </message>
    <message>
        <source>Looking for the shortest way to win this level...<byte value="xd"/>
<byte value="xd"/>
States explored: %1<byte value="xd"/>
Time: %2 of %3</source>
        <translation>Suche nach dem kürzesten Weg, dieses Level zu gewinnen …<byte value="xd"/>
<byte value="xd"/>
Untersuchte Zustände: %1<byte value="xd"/>
Zeit: %2 von %3</translation>
    </message>
    <message>
        <source>This level can be won in %1 steps (level time %2).</source>
        <translation>Dieses Level kann in %1 Schritten gewonnen werden (Levelzeit %2).</translation>
    </message>
    <message>
        <source>This level can be won in one step (level time %1).</source>
        <translation>Dieses Level kann in einem Schritt gewonnen werden (Levelzeit %1).</translation>
    </message>
    <message>
        <source>The search explored %1 states in %2.</source>
        <translation>Die Suche hat %1 Zustände in %2 untersucht.</translation>
    </message>
    <message>
        <source>A solution you keep is written into %1.</source>
        <translation>Eine Lösung, die du behältst, wird in %1 geschrieben.</translation>
    </message>
    <message>
        <source>The level as checked is not saved in %1 yet: a solution you keep is written when you save the set, if the level is then as it was checked.</source>
        <translation>Das Level ist so, wie es geprüft wurde, noch nicht in %1 gespeichert: Eine Lösung, die du behältst, wird geschrieben, wenn du die Level-Sammlung speicherst, falls das Level dann so ist, wie es geprüft wurde.</translation>
    </message>
    <message>
        <source>This set of levels has not been saved yet: a solution you keep is written beside it when you first save it, if the level is then as it was checked.</source>
        <translation>Diese Level-Sammlung wurde noch nicht gespeichert: Eine Lösung, die du behältst, wird beim ersten Speichern daneben geschrieben, falls das Level dann so ist, wie es geprüft wurde.</translation>
    </message>
    <message>
        <source>This level cannot be won from its start.<byte value="xd"/>
The search explored all %1 states it can reach, in %2.</source>
        <translation>Dieses Level kann von seinem Anfang aus nicht gewonnen werden.<byte value="xd"/>
Die Suche hat alle %1 erreichbaren Zustände in %2 untersucht.</translation>
    </message>
    <message>
        <source>The search reached its time limit of %1 without finding a way to win this level.<byte value="xd"/>
It explored %2 states.</source>
        <translation>Die Suche hat ihr Zeitlimit von %1 erreicht, ohne einen Weg zu finden, dieses Level zu gewinnen.<byte value="xd"/>
Sie hat %2 Zustände untersucht.</translation>
    </message>
    <message>
        <source>The search reached its memory limit of %1 MB without finding a way to win this level.<byte value="xd"/>
It explored %2 states in %3.</source>
        <translation>Die Suche hat ihre Speichergrenze von %1 MB erreicht, ohne einen Weg zu finden, dieses Level zu gewinnen.<byte value="xd"/>
Sie hat %2 Zustände in %3 untersucht.</translation>
    </message>
    <message>
        <source>The search ended without an answer.<byte value="xd"/>
It explored %1 states in %2.</source>
        <translation>Die Suche endete ohne Antwort.<byte value="xd"/>
Sie hat %1 Zustände in %2 untersucht.</translation>
    </message>
    <message>
        <source>Creatures and apes that move at random, and a level without a time limit, make the search much longer.</source>
        <translation>Tiere und Affen, die sich zufällig bewegen, und ein Level ohne Zeitlimit machen die Suche viel länger.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Practice: level %1</source>
        <translation>Übung: Level %1</translation>
    </message>
    <message>
        <source>any key: practise it again</source>
        <translation>beliebige Taste: noch einmal üben</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Linke Schultertaste</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Rechte Schultertaste</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>Linken Stick drücken</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Rechten Stick drücken</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Steuerkreuz oben</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Steuerkreuz unten</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Steuerkreuz links</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Steuerkreuz rechts</translation>
    </message>
    <message>
        <source>Stick up</source>
        <translation>Stick nach oben</translation>
    </message>
    <message>
        <source>Stick down</source>
        <translation>Stick nach unten</translation>
    </message>
    <message>
        <source>Stick left</source>
        <translation>Stick nach links</translation>
    </message>
    <message>
        <source>Stick right</source>
        <translation>Stick nach rechts</translation>
    </message>
    <message>
        <source>You can only use each pad button for one control.</source>
        <translation>Du kannst jede Gamepad-Taste nur für eine Steuerung verwenden.</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>Watch my &amp;best</source>
        <translation>Meinen &amp;besten Lauf ansehen</translation>
    </message>
    <message>
        <source>Play this level alone: no lives lost for good, no high score</source>
        <translation>Dieses Level allein spielen: kein Leben geht endgültig verloren, kein Eintrag in der Bestenliste</translation>
    </message>
    <message>
        <source>Reach this level in the game first: solve the level before it</source>
        <translation>Erreiche dieses Level zuerst im Spiel: Löse das Level davor</translation>
    </message>
    <message>
        <source>Watch the level&apos;s solution</source>
        <translation>Die Lösung des Levels ansehen</translation>
    </message>
    <message>
        <source>This set has no solution for this level</source>
        <translation>Diese Level-Sammlung hat keine Lösung für dieses Level</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Deinen besten Lauf in diesem Level ansehen</translation>
    </message>
    <message>
        <source>You have not solved this level yet</source>
        <translation>Du hast dieses Level noch nicht gelöst</translation>
    </message>
    <message>
        <source>Watching at %1× — 1/2/4: speed, Space: pause, . : one step, a move key: take over</source>
        <translation>Zuschauen mit %1× — 1/2/4: Tempo, Leertaste: Pause, . : ein Schritt, Bewegungstaste: selbst spielen</translation>
    </message>
    <message>
        <source>Watching, paused — Space: go on, . : one step, a move key: take over</source>
        <translation>Zuschauen, angehalten — Leertaste: weiter, . : ein Schritt, Bewegungstaste: selbst spielen</translation>
    </message>
    <message>
        <source>This run cannot be played back.</source>
        <translation>Dieser Lauf kann nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmCheckLevel</name>
    <message>
        <source>Check this level</source>
        <translation>Dieses Level prüfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmControls</name>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Keyboard controls</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Mouse controls</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Pad controls</source>
        <translation>Gamepad-Steuerung</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Quillaby instructions</source>
        <translation>Quillaby-Anleitung</translation>
    </message>
</context>
<context>
    <name>frmHighScores</name>
    <message>
        <source>Clear High Scores</source>
        <translation>Bestenliste leeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmLevel</name>
    <message>
        <source>Level Properties</source>
        <translation>Level-Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Unlimited</source>
        <translation>&amp;Unbegrenzt</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Zeitlimit:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Name of level:</source>
        <translation>&amp;Name des Levels:</translation>
    </message>
    <message>
        <source>H&amp;int:</source>
        <translation>&amp;Tipp:</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Keep as solution</source>
        <translation>Als Lösung &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmResize</name>
    <message>
        <source>Resize Level</source>
        <translation>Levelgröße ändern</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Oben:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>H&amp;eight:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen …</translation>
    </message>
</context>
<context>
    <name>frmStyle</name>
    <message>
        <source>Colour used</source>
        <translation>Verwendete Farbe</translation>
    </message>
    <message>
        <source>Modify colours</source>
        <translation>Farben ändern</translation>
    </message>
    <message>
        <source>Normal colour</source>
        <translation>Normale Farbe</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern …</translation>
    </message>
    <message>
        <source>Adjust colours...</source>
        <translation>Farben anpassen …</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Farben zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Texture:</source>
        <translation>&amp;Textur:</translation>
    </message>
</context>
</TS>
