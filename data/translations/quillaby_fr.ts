<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>StandardSet</name>
    <message>
        <source>First Banana</source>
        <translation>La première banane</translation>
    </message>
    <message>
        <source>Grab the banana and take it to the ape.</source>
        <translation>Prenez la banane et apportez-la au singe.</translation>
    </message>
    <message>
        <source>Two Hungry Apes</source>
        <translation>Deux singes affamés</translation>
    </message>
    <message>
        <source>Carry one banana at a time. Feed both apes.</source>
        <translation>Une banane à la fois. Nourrissez les deux singes.</translation>
    </message>
    <message>
        <source>Fair Shares</source>
        <translation>Parts égales</translation>
    </message>
    <message>
        <source>Every ape must hold the same number.</source>
        <translation>Chaque singe doit en avoir autant.</translation>
    </message>
    <message>
        <source>Garden Gates</source>
        <translation>Portes du jardin</translation>
    </message>
    <message>
        <source>Walk through a gate to open its whole line.</source>
        <translation>Passez une porte pour ouvrir toute sa rangée.</translation>
    </message>
    <message>
        <source>One Way</source>
        <translation>Sens unique</translation>
    </message>
    <message>
        <source>Arrow gates open only the way they point.</source>
        <translation>Les portes fléchées ne s’ouvrent que dans leur sens.</translation>
    </message>
    <message>
        <source>The Red Key</source>
        <translation>La clé rouge</translation>
    </message>
    <message>
        <source>A locked gate needs the key of its colour.</source>
        <translation>Une porte fermée demande la clé de sa couleur.</translation>
    </message>
    <message>
        <source>Rock Door</source>
        <translation>Porte de pierre</translation>
    </message>
    <message>
        <source>Walk into rocks to push them out of the way.</source>
        <translation>Marchez contre les rochers pour les pousser hors du chemin.</translation>
    </message>
    <message>
        <source>Heavy Boulder</source>
        <translation>Lourd rocher</translation>
    </message>
    <message>
        <source>Push the boulder too. Deep water sinks it.</source>
        <translation>Poussez aussi le rocher. L’eau profonde l’engloutit.</translation>
    </message>
    <message>
        <source>Raft Hopping</source>
        <translation>Saute-radeau</translation>
    </message>
    <message>
        <source>Rafts carry you over water, but sink behind you.</source>
        <translation>Les radeaux vous portent sur l’eau, mais coulent derrière vous.</translation>
    </message>
    <message>
        <source>Cage Bridge</source>
        <translation>Pont de cages</translation>
    </message>
    <message>
        <source>Push cages into the water to make a bridge.</source>
        <translation>Poussez des cages dans l’eau pour faire un pont.</translation>
    </message>
    <message>
        <source>Caged Bananas</source>
        <translation>Bananes en cage</translation>
    </message>
    <message>
        <source>Push the cages off the bananas first.</source>
        <translation>Dégagez d’abord les cages des bananes.</translation>
    </message>
    <message>
        <source>Rolling Ball</source>
        <translation>Boule roulante</translation>
    </message>
    <message>
        <source>A pushed ball rolls on until it hits something.</source>
        <translation>Une boule poussée roule jusqu’au premier obstacle.</translation>
    </message>
    <message>
        <source>Moving Floor</source>
        <translation>Tapis roulant</translation>
    </message>
    <message>
        <source>Floor arrows carry you the way they point.</source>
        <translation>Les flèches au sol vous emportent dans leur sens.</translation>
    </message>
    <message>
        <source>Tortoise Parade</source>
        <translation>Défilé de tortues</translation>
    </message>
    <message>
        <source>Tortoises only plod along. Walk round them.</source>
        <translation>Les tortues avancent lentement. Contournez-les.</translation>
    </message>
    <message>
        <source>Rodent Run</source>
        <translation>Course de rongeurs</translation>
    </message>
    <message>
        <source>Rodents bite from the side. Cross behind them.</source>
        <translation>Les rongeurs mordent de côté. Passez derrière eux.</translation>
    </message>
    <message>
        <source>Crocodile Creek</source>
        <translation>Ruisseau aux crocodiles</translation>
    </message>
    <message>
        <source>Crocodiles snap at anyone beside them.</source>
        <translation>Les crocodiles happent quiconque passe à côté.</translation>
    </message>
    <message>
        <source>Busy Bees</source>
        <translation>Abeilles affairées</translation>
    </message>
    <message>
        <source>Bees sting up close. Leave their gate shut.</source>
        <translation>Les abeilles piquent de près. Laissez leur porte fermée.</translation>
    </message>
    <message>
        <source>Hunter in the Bush</source>
        <translation>Chasseur dans les buissons</translation>
    </message>
    <message>
        <source>Hunters shoot along rows. Hide behind the rock.</source>
        <translation>Les chasseurs tirent en ligne. Cachez-vous derrière le rocher.</translation>
    </message>
    <message>
        <source>Lucky Finds</source>
        <translation>Trouvailles</translation>
    </message>
    <message>
        <source>Hearts give lives. A star earns a bonus level.</source>
        <translation>Les cœurs donnent des vies. Une étoile rapporte un niveau bonus.</translation>
    </message>
    <message>
        <source>Taking Back</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Stand level with an ape&apos;s head to grab from it.</source>
        <translation>Prenez à un singe en vous plaçant face à sa tête.</translation>
    </message>
    <message>
        <source>Ferry</source>
        <translation>Le bac</translation>
    </message>
    <message>
        <source>A raft carries you once. Feed the near ape first.</source>
        <translation>Radeau&#xa0;: un seul passage. Le singe proche d’abord.</translation>
    </message>
    <message>
        <source>Three Shores</source>
        <translation>Trois rives</translation>
    </message>
    <message>
        <source>Two lakes, two rafts, three apes: plan every crossing.</source>
        <translation>Deux lacs, deux radeaux, trois singes&#xa0;: prévoyez chaque traversée.</translation>
    </message>
    <message>
        <source>The Last Raft</source>
        <translation>Le dernier radeau</translation>
    </message>
    <message>
        <source>Once across, there is no way back.</source>
        <translation>Une fois de l’autre côté, pas de retour possible.</translation>
    </message>
    <message>
        <source>Rocks by the Shafts</source>
        <translation>Rochers près des puits</translation>
    </message>
    <message>
        <source>A rock pushed up a shaft never comes down.</source>
        <translation>Un rocher poussé dans un puits n’en ressort jamais.</translation>
    </message>
    <message>
        <source>Stepping Stones</source>
        <translation>Pas japonais</translation>
    </message>
    <message>
        <source>Cages sunk in a lake make a path: two in a line.</source>
        <translation>Des cages coulées dans un lac font un chemin&#xa0;: deux à la suite.</translation>
    </message>
    <message>
        <source>Cage Walk</source>
        <translation>Le chemin des cages</translation>
    </message>
    <message>
        <source>A cage pushed to the wrong place stays there.</source>
        <translation>Une cage poussée au mauvais endroit y reste.</translation>
    </message>
    <message>
        <source>Slipway</source>
        <translation>Le Toboggan</translation>
    </message>
    <message>
        <source>Where the arrows end, a cage stays for good.</source>
        <translation>Au bout des flèches, une cage reste pour de bon.</translation>
    </message>
    <message>
        <source>Empty Hands</source>
        <translation>Les mains vides</translation>
    </message>
    <message>
        <source>An ape takes any banana you carry past it.</source>
        <translation>Un singe prend toute banane que vous portez devant lui.</translation>
    </message>
    <message>
        <source>First Down the Line</source>
        <translation>Le premier reste au bout</translation>
    </message>
    <message>
        <source>The first thing the arrows carry stays where they end.</source>
        <translation>Ce que les flèches emportent en premier reste là où elles s’arrêtent.</translation>
    </message>
    <message>
        <source>The Stopper</source>
        <translation>Le Butoir</translation>
    </message>
    <message>
        <source>A gate stops the arrows&apos; load until you pass it.</source>
        <translation>La porte bloque les flèches jusqu’à votre passage.</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Le Cale-porte</translation>
    </message>
    <message>
        <source>Think twice before you move the boulder.</source>
        <translation>Réfléchissez à deux fois avant de pousser le rocher.</translation>
    </message>
    <message>
        <source>Errands by Raft</source>
        <translation>Courses en radeau</translation>
    </message>
    <message>
        <source>Count the rafts on each river before you cross.</source>
        <translation>Comptez les radeaux de chaque rivière avant de traverser.</translation>
    </message>
    <message>
        <source>Ferry Rounds</source>
        <translation>Tournées du passeur</translation>
    </message>
    <message>
        <source>Every raft carries you only once, and none is spare.</source>
        <translation>Un radeau sert une fois, et aucun n’est de trop.</translation>
    </message>
    <message>
        <source>With the Current</source>
        <translation>Au fil du courant</translation>
    </message>
    <message>
        <source>Four Banks</source>
        <translation>Quatre rives</translation>
    </message>
    <message>
        <source>The Far Key</source>
        <translation>La clé lointaine</translation>
    </message>
    <message>
        <source>The key lies across two rivers. Count every crossing.</source>
        <translation>La clé est au-delà de deux rivières. Comptez bien.</translation>
    </message>
    <message>
        <source>Heads Down</source>
        <translation>Tête baissée</translation>
    </message>
    <message>
        <source>Locked Pocket</source>
        <translation>La niche verrouillée</translation>
    </message>
    <message>
        <source>The pocket door needs the key from the top passage.</source>
        <translation>La porte de la niche demande la clé du passage du haut.</translation>
    </message>
    <message>
        <source>Toll Corners</source>
        <translation>Péages aux angles</translation>
    </message>
    <message>
        <source>Corner apes take whatever you carry past them.</source>
        <translation>Les singes des angles prennent tout ce que vous portez devant eux.</translation>
    </message>
    <message>
        <source>Mind the Chute</source>
        <translation>Attention au toboggan&#xa0;!</translation>
    </message>
    <message>
        <source>Low Road, High Road</source>
        <translation>Par le bas, par le haut</translation>
    </message>
    <message>
        <source>Roundabout</source>
        <translation>Le rond-point</translation>
    </message>
    <message>
        <source>Pick Your Drop</source>
        <translation>Choisissez votre toboggan</translation>
    </message>
    <message>
        <source>Keys Before Bananas</source>
        <translation>Les clés avant les bananes</translation>
    </message>
    <message>
        <source>Spare in Hand</source>
        <translation>Une banane d’avance</translation>
    </message>
    <message>
        <source>Two Streams</source>
        <translation>Deux courants</translation>
    </message>
    <message>
        <source>Count the rocks each stream gets.</source>
        <translation>Comptez les rochers que reçoit chaque courant.</translation>
    </message>
    <message>
        <source>Raise the Dam</source>
        <translation>Élevez le barrage</translation>
    </message>
    <message>
        <source>Deep Enough</source>
        <translation>Assez profond</translation>
    </message>
    <message>
        <source>Count how far each cage should fall before you push it.</source>
        <translation>Comptez jusqu’où chaque cage doit descendre avant de la pousser.</translation>
    </message>
    <message>
        <source>Both Rows</source>
        <translation>Les deux rangées</translation>
    </message>
    <message>
        <source>Both Sides of the Stream</source>
        <translation>Des deux côtés du courant</translation>
    </message>
    <message>
        <source>Each ape sits on its own side of the stream.</source>
        <translation>Chaque singe est assis de son côté du courant.</translation>
    </message>
    <message>
        <source>The chute only goes down: finish up here first.</source>
        <translation>Pas de retour par le toboggan&#xa0;: finissez en haut.</translation>
    </message>
    <message>
        <source>A stone sent down the chute waits at the bottom.</source>
        <translation>Une pierre jetée dans le toboggan vous attend en bas.</translation>
    </message>
    <message>
        <source>Change rows to slip past a stone, not push it.</source>
        <translation>Changez de rangée au lieu de pousser la pierre.</translation>
    </message>
    <message>
        <source>Every lane runs one way: plan each lap.</source>
        <translation>Voies à sens unique&#xa0;: prévoyez chaque tour.</translation>
    </message>
    <message>
        <source>A stream stacks its rocks; a full one is a path.</source>
        <translation>Plein de rochers, le courant devient un chemin.</translation>
    </message>
    <message>
        <source>The lake is two cells tall; a cage fills one row.</source>
        <translation>Lac de deux cases de haut&#xa0;: une cage par rangée.</translation>
    </message>
    <message>
        <source>Each chute lands in its own room; doors go one way.</source>
        <translation>Un toboggan, une salle&#xa0;; portes à sens unique.</translation>
    </message>
    <message>
        <source>Free crossings go one way. Save rafts for the rest.</source>
        <translation>Flèches à sens unique&#xa0;: gardez vos radeaux.</translation>
    </message>
    <message>
        <source>Not every key leads down. Drop with a banana.</source>
        <translation>Toutes les clés ne mènent pas en bas. Gardez une banane.</translation>
    </message>
    <message>
        <source>Arrows carry you as often as you like; a raft once.</source>
        <translation>Les flèches portent à volonté&#xa0;; un radeau une fois.</translation>
    </message>
    <message>
        <source>The ape holding two sets everyone&apos;s share.</source>
        <translation>Le singe qui a deux bananes fixe la part de tous.</translation>
    </message>
</context>
<context>
    <name>Ui</name>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>You have completed %1</source>
        <translation>Vous avez terminé %1</translation>
    </message>
    <message>
        <source>You have completed this set of levels</source>
        <translation>Vous avez terminé cet ensemble de niveaux</translation>
    </message>
    <message>
        <source>Bonus Level</source>
        <translation>Niveau bonus</translation>
    </message>
    <message>
        <source>End of Bonus Level</source>
        <translation>Fin du niveau bonus</translation>
    </message>
    <message>
        <source>Testing Level</source>
        <translation>Niveau en test</translation>
    </message>
    <message>
        <source>Testing Level %1</source>
        <translation>Test du niveau %1</translation>
    </message>
    <message>
        <source>Level Failed</source>
        <translation>Niveau perdu</translation>
    </message>
    <message>
        <source>Level Complete</source>
        <translation>Niveau réussi</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Try again...</source>
        <translation>Essayez encore…</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load an existing game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Create your own levels</source>
        <translation>Créer vos niveaux</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Herbe</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sable</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Glace</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Carrelage</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Calme</translation>
    </message>
    <message>
        <source>Embossed</source>
        <translation>En relief</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>&amp;Stretch to fill screen</source>
        <translation>É&amp;tirer à la taille de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Finish editing and play game</source>
        <translation>&amp;Terminer l’édition et jouer</translation>
    </message>
    <message>
        <source>&amp;Finish testing and play game</source>
        <translation>&amp;Terminer le test et jouer</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Save (under a new name)...</source>
        <translation>&amp;Enregistrer (sous un nouveau nom)…</translation>
    </message>
    <message>
        <source>&amp;Save game...</source>
        <translation>&amp;Enregistrer la partie…</translation>
    </message>
    <message>
        <source>Save &amp;as &quot;%1&quot;</source>
        <translation>Enregistrer &amp;sous «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Skip to &amp;next level</source>
        <translation>Passer au niveau &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Finish &amp;testing level</source>
        <translation>&amp;Terminer le test du niveau</translation>
    </message>
    <message>
        <source>&amp;Test this level</source>
        <translation>&amp;Tester ce niveau</translation>
    </message>
    <message>
        <source>Untitled.qby</source>
        <translation>Sans titre.qby</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Load game...</source>
        <translation>&amp;Charger une partie…</translation>
    </message>
    <message>
        <source>&amp;Reload last saved game</source>
        <translation>&amp;Recharger la dernière partie enregistrée</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Restart level</source>
        <translation>&amp;Recommencer le niveau</translation>
    </message>
    <message>
        <source>&amp;Edit this level</source>
        <translation>&amp;Modifier ce niveau</translation>
    </message>
    <message>
        <source>&amp;Add new level</source>
        <translation>A&amp;jouter un niveau</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>Au &amp;début</translation>
    </message>
    <message>
        <source>At the &amp;end</source>
        <translation>À la &amp;fin</translation>
    </message>
    <message>
        <source>&amp;Before this level</source>
        <translation>&amp;Avant ce niveau</translation>
    </message>
    <message>
        <source>&amp;After this level</source>
        <translation>A&amp;près ce niveau</translation>
    </message>
    <message>
        <source>&amp;Remove this level</source>
        <translation>Supprimer ce &amp;niveau</translation>
    </message>
    <message>
        <source>&amp;Move this level</source>
        <translation>&amp;Déplacer ce niveau</translation>
    </message>
    <message>
        <source>To &amp;start</source>
        <translation>Au &amp;début</translation>
    </message>
    <message>
        <source>To &amp;end</source>
        <translation>À la &amp;fin</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Vers l’&amp;avant</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Vers l’a&amp;rrière</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Cop&amp;y level to clipboard</source>
        <translation>&amp;Copier le niveau dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste level from clipboard</source>
        <translation>C&amp;oller le niveau depuis le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Create new set of levels</source>
        <translation>Cr&amp;éer un ensemble de niveaux</translation>
    </message>
    <message>
        <source>&amp;Load set of levels...</source>
        <translation>C&amp;harger un ensemble de niveaux…</translation>
    </message>
    <message>
        <source>Play the &amp;standard levels</source>
        <translation>Jouer les niveaux &amp;standard</translation>
    </message>
    <message>
        <source>&amp;Save set of levels</source>
        <translation>&amp;Enregistrer l’ensemble de niveaux</translation>
    </message>
    <message>
        <source>Save set of levels &amp;as...</source>
        <translation>Enre&amp;gistrer l’ensemble de niveaux sous…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Information bar</source>
        <translation>&amp;Barre d’informations</translation>
    </message>
    <message>
        <source>On the &amp;left</source>
        <translation>À &amp;gauche</translation>
    </message>
    <message>
        <source>On the &amp;right</source>
        <translation>À &amp;droite</translation>
    </message>
    <message>
        <source>At the &amp;top and bottom</source>
        <translation>En &amp;haut et en bas</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Complex</source>
        <translation>&amp;Détaillée</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>&amp;Simple</translation>
    </message>
    <message>
        <source>&amp;Normal size</source>
        <translation>Taille &amp;normale</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Level &amp;properties...</source>
        <translation>&amp;Propriétés du niveau…</translation>
    </message>
    <message>
        <source>Colour and &amp;texture</source>
        <translation>Couleur et &amp;texture</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>&amp;Fond…</translation>
    </message>
    <message>
        <source>&amp;Lakes...</source>
        <translation>&amp;Lacs…</translation>
    </message>
    <message>
        <source>&amp;Walls...</source>
        <translation>&amp;Murs…</translation>
    </message>
    <message>
        <source>&amp;Resize level...</source>
        <translation>&amp;Redimensionner le niveau…</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>Retourner &amp;horizontalement</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>Retourner &amp;verticalement</translation>
    </message>
    <message>
        <source>&amp;Show this level on start-up</source>
        <translation>&amp;Afficher ce niveau au démarrage</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Commandes…</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Very slow</source>
        <translation>&amp;Très lente</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>V&amp;ery fast</source>
        <translation>Très r&amp;apide</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>As the &amp;desktop</source>
        <translation>Comme le &amp;bureau</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Mode d’emploi</translation>
    </message>
    <message>
        <source>&amp;Visit the web site</source>
        <translation>&amp;Visiter le site web</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>%1 to drop the banana</source>
        <translation>%1 pour poser la banane</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Aucune)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Numpad *</source>
        <translation>Pavé num. *</translation>
    </message>
    <message>
        <source>Numpad +</source>
        <translation>Pavé num. +</translation>
    </message>
    <message>
        <source>Numpad -</source>
        <translation>Pavé num. -</translation>
    </message>
    <message>
        <source>Numpad .</source>
        <translation>Pavé num. .</translation>
    </message>
    <message>
        <source>Numpad /</source>
        <translation>Pavé num. /</translation>
    </message>
    <message>
        <source>Numpad %1</source>
        <translation>Pavé num. %1</translation>
    </message>
    <message>
        <source>Use arrow keys</source>
        <translation>Utilisez les flèches</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>Appuyez sur %1</translation>
    </message>
    <message>
        <source>Left-click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Double-click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>Press %1, %2, %3 or %4</source>
        <translation>Appuyez sur %1, %2, %3 ou %4</translation>
    </message>
    <message>
        <source>No control specified</source>
        <translation>Aucune commande définie</translation>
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
        <translation>C’est l’heure du repas dans la jungle&#xa0;! Il y a des bananes pour tout le monde, mais les singes sont gourmands et ne veulent pas partager.<byte value="xd"/>
<byte value="xd"/>
Votre mission&#xa0;: traverser chaque niveau en distribuant les bananes ÉQUITABLEMENT entre les singes affamés, tout en évitant les bêtes et les dangers.<byte value="xd"/>
<byte value="xd"/>
%1 pour vous déplacer.<byte value="xd"/>
%2 pour prendre une banane.<byte value="xd"/>
%3 pour poser une banane.<byte value="xd"/>
<byte value="xd"/>
Appuyez sur F1 pour en savoir plus.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>Prendre</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Poser</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Le&amp;vels...</source>
        <translation>Ni&amp;veaux…</translation>
    </message>
    <message>
        <source>Allow &amp;rewind</source>
        <translation>Autoriser le &amp;retour arrière</translation>
    </message>
    <message>
        <source>Boss key</source>
        <translation>Touche patron</translation>
    </message>
    <message>
        <source>Beware of beasts!</source>
        <translation>Attention aux bêtes&#xa0;!</translation>
    </message>
    <message>
        <source>%1 to pick up a banana</source>
        <translation>%1 pour ramasser une banane</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bonus level awarded!</source>
        <translation>Niveau bonus gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Extra life</source>
        <translation>Vie supplémentaire</translation>
    </message>
    <message>
        <source>The winking brown starfish is watching you!</source>
        <translation>L’étoile de mer brune qui cligne de l’œil vous observe&#xa0;!</translation>
    </message>
    <message>
        <source>Extra time</source>
        <translation>Temps supplémentaire</translation>
    </message>
    <message>
        <source>Catch bananas and beware of falling rocks!</source>
        <translation>Attrapez les bananes et gare aux chutes de pierres&#xa0;!</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1 pour vous déplacer</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>Appuyez sur une touche pour continuer</translation>
    </message>
    <message>
        <source>Beware of arrows!</source>
        <translation>Attention aux flèches&#xa0;!</translation>
    </message>
    <message>
        <source>Watch out for falling rocks!</source>
        <translation>Gare aux chutes de pierres&#xa0;!</translation>
    </message>
    <message>
        <source>Time up!</source>
        <translation>Temps écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>Press F5 to try again</source>
        <translation>Appuyez sur F5 pour réessayer</translation>
    </message>
    <message>
        <source>Press F2 to start a new game</source>
        <translation>Appuyez sur F2 pour une nouvelle partie</translation>
    </message>
    <message>
        <source>Invincibility</source>
        <translation>Invincibilité</translation>
    </message>
    <message>
        <source>Good behaviour</source>
        <translation>Bonne conduite</translation>
    </message>
    <message>
        <source>No clipping</source>
        <translation>Passe-muraille</translation>
    </message>
    <message>
        <source>Repel beasts</source>
        <translation>Repousser les bêtes</translation>
    </message>
    <message>
        <source>No force</source>
        <translation>Sans flèches de force</translation>
    </message>
    <message>
        <source>Click on the creature you wish to control</source>
        <translation>Cliquez sur la créature que vous voulez diriger</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is on</source>
        <translation>«&#xa0;%1&#xa0;» activé</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is off</source>
        <translation>«&#xa0;%1&#xa0;» désactivé</translation>
    </message>
    <message>
        <source>You now control the selected creature</source>
        <translation>Vous dirigez maintenant la créature choisie</translation>
    </message>
    <message>
        <source>You cannot control this object</source>
        <translation>Vous ne pouvez pas diriger cet objet</translation>
    </message>
    <message>
        <source>Sorry, the standard set of levels could not be loaded, because the file %1 is corrupt or not found.</source>
        <translation>Désolé, les niveaux standard n’ont pas pu être chargés, car le fichier %1 est endommagé ou introuvable.</translation>
    </message>
    <message>
        <source>Sorry, the levels could not be pasted, because the following error occurred:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Désolé, les niveaux n’ont pas pu être collés à cause de l’erreur suivante&#xa0;:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Sorry, the levels could not be loaded, because the following error occurred:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Désolé, les niveaux n’ont pas pu être chargés à cause de l’erreur suivante&#xa0;:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>This set of levels was created with a later version of %1.<byte value="xd"/>
Some features may not work correctly.</source>
        <translation>Cet ensemble de niveaux a été créé avec une version plus récente de %1.<byte value="xd"/>
Certaines fonctions risquent de ne pas marcher correctement.</translation>
    </message>
    <message>
        <source>There are too many levels in this file.<byte value="xd"/>
Not all of them will be loaded.</source>
        <translation>Ce fichier contient trop de niveaux.<byte value="xd"/>
Ils ne seront pas tous chargés.</translation>
    </message>
    <message>
        <source>There are too many levels on the clipboard.<byte value="xd"/>
Not all of them will be pasted.</source>
        <translation>Le presse-papiers contient trop de niveaux.<byte value="xd"/>
Ils ne seront pas tous collés.</translation>
    </message>
    <message>
        <source>This file does not contain any valid %1 levels.</source>
        <translation>Ce fichier ne contient aucun niveau %1 valide.</translation>
    </message>
    <message>
        <source>The clipboard does not contain any valid %1 levels.</source>
        <translation>Le presse-papiers ne contient aucun niveau %1 valide.</translation>
    </message>
    <message>
        <source>The following error occurred saving this set of levels:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>L’erreur suivante s’est produite en enregistrant cet ensemble de niveaux&#xa0;:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The following error occurred pasting this set of levels:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>L’erreur suivante s’est produite en copiant cet ensemble de niveaux&#xa0;:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>erasing</source>
        <translation>effacement</translation>
    </message>
    <message>
        <source>moving the player</source>
        <translation>déplacement du joueur</translation>
    </message>
    <message>
        <source>clearing</source>
        <translation>vidage</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>dessin</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source> - hold down Shift to draw out a rectangular area</source>
        <translation> – maintenez Maj pour tracer un rectangle</translation>
    </message>
    <message>
        <source> - click to clear a space</source>
        <translation> – cliquez pour vider une case</translation>
    </message>
    <message>
        <source> - click to move the player</source>
        <translation> – cliquez pour déplacer le joueur</translation>
    </message>
    <message>
        <source> - left-click to add a block, right-click to remove it</source>
        <translation> – clic gauche pour poser un bloc, clic droit pour l’enlever</translation>
    </message>
    <message>
        <source>Click to select this block.</source>
        <translation>Cliquez pour choisir ce bloc.</translation>
    </message>
    <message>
        <source>flip</source>
        <translation>retournement</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>redimensionnement</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>A level must include a player.</source>
        <translation>Un niveau doit contenir un joueur.</translation>
    </message>
    <message>
        <source>The bananas must not be equally distributed between the apes when a level begins.</source>
        <translation>Au début d’un niveau, les bananes ne doivent pas être déjà réparties équitablement entre les singes.</translation>
    </message>
    <message>
        <source>A level must include at least one ape.</source>
        <translation>Un niveau doit contenir au moins un singe.</translation>
    </message>
    <message>
        <source>Sorry, this level includes too many apes.</source>
        <translation>Désolé, ce niveau contient trop de singes.</translation>
    </message>
    <message>
        <source>A level must include at least one banana for each ape.</source>
        <translation>Un niveau doit contenir au moins une banane par singe.</translation>
    </message>
    <message>
        <source>%1 ape</source>
        <translation>%1 singe</translation>
    </message>
    <message>
        <source>%1 apes</source>
        <translation>%1 singes</translation>
    </message>
    <message>
        <source>%1 banana</source>
        <translation>%1 banane</translation>
    </message>
    <message>
        <source>%1 bananas</source>
        <translation>%1 bananes</translation>
    </message>
    <message>
        <source>This level includes %1 and %2</source>
        <translation>Ce niveau contient %1 et %2</translation>
    </message>
    <message>
        <source> (%1 banana per ape)</source>
        <translation> (%1 banane par singe)</translation>
    </message>
    <message>
        <source> (%1 bananas per ape)</source>
        <translation> (%1 bananes par singe)</translation>
    </message>
    <message>
        <source>The clipboard is not available.</source>
        <translation>Le presse-papiers n’est pas disponible.</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 est déjà lancé.</translation>
    </message>
    <message>
        <source>%1 could not make its lock file %2 (%3), so it cannot tell whether it is already running. It starts all the same.</source>
        <translation>%1 n’a pas pu créer son fichier de verrou %2 (%3) et ne peut donc pas savoir s’il est déjà lancé. Il démarre quand même.</translation>
    </message>
    <message>
        <source>Sorry, the text you have entered is too long.</source>
        <translation>Désolé, le texte saisi est trop long.</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>Veuillez saisir un nombre valide.</translation>
    </message>
    <message>
        <source>Do you want to abandon the game that you are currently playing?</source>
        <translation>Voulez-vous abandonner la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save the changes that you have made to this set of levels?<byte value="xd"/>
(If you click No, your changes will be abandoned.)</source>
        <translation>Voulez-vous enregistrer les modifications de cet ensemble de niveaux&#xa0;?<byte value="xd"/>
(Si vous cliquez sur Non, vos modifications seront perdues.)</translation>
    </message>
    <message>
        <source>Boss (quick minimize)</source>
        <translation>Patron (réduction rapide)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pop-up menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Move towards pointer</source>
        <translation>Aller vers le pointeur</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Left-click:</source>
        <translation>Clic gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Right-click:</source>
        <translation>Clic droit&#xa0;:</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Double-clic&#xa0;:</translation>
    </message>
    <message>
        <source>Sorry, you cannot use this key.</source>
        <translation>Désolé, vous ne pouvez pas utiliser cette touche.</translation>
    </message>
    <message>
        <source>You can only use each key for one control.</source>
        <translation>Chaque touche ne peut servir qu’à une seule commande.</translation>
    </message>
    <message>
        <source>You must specify controls for moving, grabbing and dropping.</source>
        <translation>Vous devez définir des commandes pour se déplacer, prendre et poser.</translation>
    </message>
    <message>
        <source>(Quick minimize when your boss walks into the room and catches you playing games!)</source>
        <translation>(Réduction rapide quand votre patron entre et vous surprend en train de jouer&#xa0;!)</translation>
    </message>
    <message>
        <source>Please press the key that you wish to use for this control.</source>
        <translation>Appuyez sur la touche que vous voulez utiliser pour cette commande.</translation>
    </message>
    <message>
        <source>(Press Escape to cancel.)</source>
        <translation>(Échap pour annuler.)</translation>
    </message>
    <message>
        <source>%1 cannot start, because its pictures could not be read from this folder:</source>
        <translation>%1 ne peut pas démarrer, car ses images n’ont pas pu être lues dans ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>%1 cannot start, because its pictures could not be read from any of these folders:</source>
        <translation>%1 ne peut pas démarrer, car ses images n’ont pu être lues dans aucun de ces dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>(no folder was found)</source>
        <translation>(aucun dossier trouvé)</translation>
    </message>
    <message>
        <source>If the game&apos;s data lies elsewhere, set the environment variable QUILLABY_DATA to that folder (the one that holds Default.qby and the folder &quot;sprites&quot;) and start the game again.</source>
        <translation>Si les données du jeu se trouvent ailleurs, donnez à la variable d’environnement QUILLABY_DATA le chemin de ce dossier (celui qui contient Default.qby et le dossier «&#xa0;sprites&#xa0;») et relancez le jeu.</translation>
    </message>
    <message>
        <source>level properties</source>
        <translation>propriétés du niveau</translation>
    </message>
    <message>
        <source>colour and texture</source>
        <translation>couleur et texture</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <translation>&amp;Visiter %1</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>À &amp;propos de %1…</translation>
    </message>
    <message>
        <source>Visit the %1 web site for information and updates.</source>
        <translation>Visitez le site web de %1 pour des informations et des mises à jour.</translation>
    </message>
    <message>
        <source>Sorry, your web browser could not be loaded.</source>
        <translation>Désolé, votre navigateur web n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Quillaby High Scores</source>
        <translation>Meilleurs scores de Quillaby</translation>
    </message>
    <message>
        <source>Congratulations! You have achieved a high score.<byte value="xd"/>
Please enter your name...</source>
        <translation>Bravo&#xa0;! Vous entrez au tableau des meilleurs scores.<byte value="xd"/>
Veuillez saisir votre nom…</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear the high score table?</source>
        <translation>Voulez-vous vraiment effacer le tableau des meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <source>The high score table is currently empty.</source>
        <translation>Le tableau des meilleurs scores est vide pour l’instant.</translation>
    </message>
    <message>
        <source>The name of a level cannot hold the character &quot;%1&quot;. Please use another.</source>
        <translation>Le nom d’un niveau ne peut pas contenir le caractère «&#xa0;%1&#xa0;». Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>The hint of a level cannot hold the character &quot;%1&quot;. Please use another.</source>
        <translation>L’indice d’un niveau ne peut pas contenir le caractère «&#xa0;%1&#xa0;». Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Save saved game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Load saved game</source>
        <translation>Charger une partie enregistrée</translation>
    </message>
    <message>
        <source>Save set of levels</source>
        <translation>Enregistrer l’ensemble de niveaux</translation>
    </message>
    <message>
        <source>Load set of levels</source>
        <translation>Charger un ensemble de niveaux</translation>
    </message>
    <message>
        <source>Enter a name for this saved game:</source>
        <translation>Nom de cette partie enregistrée&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a name for this set of levels:</source>
        <translation>Nom de cet ensemble de niveaux&#xa0;:</translation>
    </message>
    <message>
        <source>Select a saved game to load:</source>
        <translation>Choisissez une partie à charger&#xa0;:</translation>
    </message>
    <message>
        <source>Select a set of levels to load:</source>
        <translation>Choisissez un ensemble de niveaux à charger&#xa0;:</translation>
    </message>
    <message>
        <source>My saved game</source>
        <translation>Ma partie</translation>
    </message>
    <message>
        <source>My set of levels</source>
        <translation>Mes niveaux</translation>
    </message>
    <message>
        <source>Delete saved game</source>
        <translation>Supprimer la partie enregistrée</translation>
    </message>
    <message>
        <source>Sorry, you cannot use any of the following characters:<byte value="xd"/>
   %1</source>
        <translation>Désolé, les caractères suivants sont interdits&#xa0;:<byte value="xd"/>
   %1</translation>
    </message>
    <message>
        <source>No games have been saved yet.</source>
        <translation>Aucune partie n’a encore été enregistrée.</translation>
    </message>
    <message>
        <source>Your game will be saved from the point at which you started this level.<byte value="xd"/>
Your position within the level will not be remembered.</source>
        <translation>Votre partie sera enregistrée telle qu’elle était au début de ce niveau.<byte value="xd"/>
Votre position dans le niveau ne sera pas conservée.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this saved game?</source>
        <translation>Voulez-vous vraiment supprimer cette partie enregistrée&#xa0;?</translation>
    </message>
    <message>
        <source>Sorry, you have too many games saved.<byte value="xd"/>
<byte value="xd"/>
Please delete some games (by selecting them and pressing the Delete key), or choose to overwrite an existing game.</source>
        <translation>Désolé, vous avez enregistré trop de parties.<byte value="xd"/>
<byte value="xd"/>
Supprimez-en quelques-unes (sélectionnez-les et appuyez sur Suppr), ou remplacez une partie existante.</translation>
    </message>
    <message>
        <source>The name you have chosen is already in use.<byte value="xd"/>
Do you want this saved game to be overwritten?</source>
        <translation>Ce nom est déjà utilisé.<byte value="xd"/>
Voulez-vous remplacer cette partie enregistrée&#xa0;?</translation>
    </message>
    <message>
        <source>The folder name you have specified is invalid.</source>
        <translation>Le nom de dossier indiqué n’est pas valide.</translation>
    </message>
    <message>
        <source>Please specify a valid file name.</source>
        <translation>Veuillez indiquer un nom de fichier valide.</translation>
    </message>
    <message>
        <source>The name you have specified is too long.</source>
        <translation>Le nom indiqué est trop long.</translation>
    </message>
    <message>
        <source>The specified set of levels was not found.</source>
        <translation>L’ensemble de niveaux indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The specified set of levels already exists.<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>L’ensemble de niveaux indiqué existe déjà.<byte value="xd"/>
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>This set of levels is already loaded.</source>
        <translation>Cet ensemble de niveaux est déjà chargé.</translation>
    </message>
    <message>
        <source>This set of levels is read-only.<byte value="xd"/>
You cannot load it while in level-editing mode.</source>
        <translation>Cet ensemble de niveaux est en lecture seule.<byte value="xd"/>
Vous ne pouvez pas le charger dans l’éditeur de niveaux.</translation>
    </message>
    <message>
        <source>The new language is used when Quillaby is started again.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage de Quillaby.</translation>
    </message>
    <message>
        <source>Copyright © The Quillaby developers. Quillaby comes with no warranty; you may copy and share it freely.</source>
        <translation>Copyright © Les développeurs de Quillaby. Quillaby est fourni sans aucune garantie&#xa0;; vous pouvez le copier et le partager librement.</translation>
    </message>
    <message>
        <source>Quillaby did not end properly while a set of levels had unsaved changes.<byte value="xd"/>
Do you want to restore the set as it was then?</source>
        <translation>Quillaby ne s’est pas fermé correctement alors qu’un ensemble de niveaux avait des modifications non enregistrées.<byte value="xd"/>
Voulez-vous restaurer l’ensemble tel qu’il était alors&#xa0;?</translation>
    </message>
    <message>
        <source>If you resize the level in this way, some of its contents will be lost.<byte value="xd"/>
Do you want to continue?</source>
        <translation>Si vous redimensionnez le niveau ainsi, une partie de son contenu sera perdue.<byte value="xd"/>
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Error saving game.</source>
        <translation>Erreur lors de l’enregistrement de la partie.</translation>
    </message>
    <message>
        <source>Error loading game.</source>
        <translation>Erreur lors du chargement de la partie.</translation>
    </message>
    <message>
        <source>add level</source>
        <translation>ajout de niveau</translation>
    </message>
    <message>
        <source>remove level</source>
        <translation>suppression de niveau</translation>
    </message>
    <message>
        <source>move level</source>
        <translation>déplacement de niveau</translation>
    </message>
    <message>
        <source>go to level</source>
        <translation>changement de niveau</translation>
    </message>
    <message>
        <source>paste level</source>
        <translation>collage de niveau</translation>
    </message>
    <message>
        <source>This level will now be displayed when %1 is loaded.</source>
        <translation>Ce niveau sera désormais affiché au démarrage de %1.</translation>
    </message>
    <message>
        <source>Are you sure that you want to permanently remove this level?</source>
        <translation>Voulez-vous vraiment supprimer définitivement ce niveau&#xa0;?</translation>
    </message>
    <message>
        <source>The file of this set of levels has been changed by another program since it was loaded or saved.<byte value="xd"/>
Do you want to overwrite it with your changes?</source>
        <translation>Le fichier de cet ensemble de niveaux a été modifié par un autre programme depuis son chargement ou son enregistrement.<byte value="xd"/>
Voulez-vous le remplacer par vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>The standard set of levels cannot be overwritten.</source>
        <translation>Les niveaux standard ne peuvent pas être remplacés.</translation>
    </message>
    <message>
        <source>You cannot edit the default set of levels.</source>
        <translation>Vous ne pouvez pas modifier les niveaux standard.</translation>
    </message>
    <message>
        <source>You have won this level.<byte value="xd"/>
Keep this run as the solution of level %1 in %2?</source>
        <translation>Vous avez gagné ce niveau.<byte value="xd"/>
Garder cette partie comme solution du niveau %1 dans %2&#xa0;?</translation>
    </message>
    <message>
        <source>The following error occurred reading %1:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>L’erreur suivante s’est produite en lisant %1&#xa0;:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>The following error occurred saving %1:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>L’erreur suivante s’est produite en enregistrant %1&#xa0;:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Lakes</source>
        <translation>Lacs</translation>
    </message>
    <message>
        <source>Walls</source>
        <translation>Murs</translation>
    </message>
    <message>
        <source>Colour and texture - %1</source>
        <translation>Couleur et texture – %1</translation>
    </message>
    <message>
        <source>Red %1<byte value="xd"/>
Green %2<byte value="xd"/>
Blue %3</source>
        <translation>Rouge %1<byte value="xd"/>
Vert %2<byte value="xd"/>
Bleu %3</translation>
    </message>
    <message>
        <source>Increase red</source>
        <translation>Plus de rouge</translation>
    </message>
    <message>
        <source>Decrease red</source>
        <translation>Moins de rouge</translation>
    </message>
    <message>
        <source>Increase green</source>
        <translation>Plus de vert</translation>
    </message>
    <message>
        <source>Decrease green</source>
        <translation>Moins de vert</translation>
    </message>
    <message>
        <source>Increase blue</source>
        <translation>Plus de bleu</translation>
    </message>
    <message>
        <source>Decrease blue</source>
        <translation>Moins de bleu</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Plus foncé</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Plus clair</translation>
    </message>
    <message>
        <source>The game appears to be running very slowly with these View settings.<byte value="xd"/>
Would you like to turn off &apos;%1&apos; in order to improve performance?</source>
        <translation>Le jeu semble très lent avec ces réglages d’affichage.<byte value="xd"/>
Voulez-vous désactiver «&#xa0;%1&#xa0;» pour l’accélérer&#xa0;?</translation>
    </message>
    <message>
        <source>This set of levels is read-only.</source>
        <translation>Cet ensemble de niveaux est en lecture seule.</translation>
    </message>
    <message>
        <source>You have spent a lot of time on this level.<byte value="xd"/>
Would you like to skip to the next?</source>
        <translation>Vous passez beaucoup de temps sur ce niveau.<byte value="xd"/>
Voulez-vous passer au suivant&#xa0;?</translation>
    </message>
    <message>
        <source>Enter a level number (1-%1):</source>
        <translation>Numéro du niveau (1 à %1)&#xa0;:</translation>
    </message>
    <message>
        <source>Go to level</source>
        <translation>Aller au niveau</translation>
    </message>
    <message>
        <source>This is not a valid level number.</source>
        <translation>Ce numéro de niveau n’est pas valide.</translation>
    </message>
    <message>
        <source>You are already playing this level.</source>
        <translation>Vous jouez déjà ce niveau.</translation>
    </message>
    <message>
        <source>You have won this level.<byte value="xd"/>
Keep this run as the solution of level %1?</source>
        <translation>Vous avez gagné ce niveau.<byte value="xd"/>
Garder cette partie comme solution du niveau %1&#xa0;?</translation>
    </message>
    <message>
        <source>This set of levels has not been saved yet: the run will be kept beside it when you first save it, if the level is then as you tested it.</source>
        <translation>Cet ensemble de niveaux n’a pas encore été enregistré&#xa0;: la partie sera gardée à côté de lui lors du premier enregistrement, si le niveau est alors tel que vous l’avez testé.</translation>
    </message>
    <message>
        <source>The level as you tested it is not saved in %1 yet: the run will be kept when you save the set, if the level is then as you tested it.</source>
        <translation>Le niveau tel que vous l’avez testé n’est pas encore enregistré dans %1&#xa0;: la partie sera gardée à l’enregistrement de l’ensemble, si le niveau est alors tel que vous l’avez testé.</translation>
    </message>
    <message>
        <source>The run you kept for level %1 was not saved as its solution: the level has changed since you tested it.</source>
        <translation>La partie gardée pour le niveau %1 n’a pas été enregistrée comme solution&#xa0;: le niveau a changé depuis votre test.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be restored.</source>
        <translation>La copie de secours %1 n’a pas pu être restaurée.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>Elle a été conservée sous le nom %1.</translation>
    </message>
    <message>
        <source>It does not contain any valid %1 levels.</source>
        <translation>Elle ne contient aucun niveau %1 valide.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Looking for a hint...</source>
        <translation>Recherche d’un indice…</translation>
    </message>
    <message>
        <source>Hint: follow the yellow marks.</source>
        <translation>Indice&#xa0;: suivez les marques jaunes.</translation>
    </message>
    <message>
        <source>This level can no longer be won from here. Press F5 to restart it.</source>
        <translation>Ce niveau ne peut plus être gagné d’ici. Appuyez sur F5 pour le recommencer.</translation>
    </message>
    <message>
        <source>No hint was found in time.</source>
        <translation>Aucun indice trouvé à temps.</translation>
    </message>
    <message>
        <source>This file is too large.<byte value="xd"/>
Not all of its levels will be loaded.</source>
        <translation>Ce fichier est trop volumineux.<byte value="xd"/>
Ses niveaux ne seront pas tous chargés.</translation>
    </message>
    <message>
        <source>This file is too large to be read completely, so the set cannot be saved over it.<byte value="xd"/>
Please save it under another name.</source>
        <translation>Ce fichier est trop volumineux pour être lu entièrement&#xa0;; l’ensemble ne peut donc pas être enregistré par-dessus.<byte value="xd"/>
Veuillez l’enregistrer sous un autre nom.</translation>
    </message>
    <message>
        <source>Aided</source>
        <translation>Aidé</translation>
    </message>
    <message>
        <source>any key: try again     %1: rewind</source>
        <translation>une touche&#xa0;: rejouer     %1&#xa0;: rembobiner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Temps de référence</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Rewound: this game&apos;s score will not enter the high-score table</source>
        <translation>Rembobiné&#xa0;: le score de cette partie n’entrera pas au tableau des meilleurs scores</translation>
    </message>
    <message>
        <source>This level can no longer be won from here. Press %1 to rewind, or F5 to restart it.</source>
        <translation>Ce niveau ne peut plus être gagné d’ici. Appuyez sur %1 pour rembobiner, ou sur F5 pour le recommencer.</translation>
    </message>
    <message>
        <source>Chec&amp;k this level</source>
        <translation>&amp;Vérifier ce niveau</translation>
    </message>
    <message>
        <source>Looking for the shortest way to win this level...<byte value="xd"/>
<byte value="xd"/>
States explored: %1<byte value="xd"/>
Time: %2 of %3</source>
        <translation>Recherche du plus court chemin pour gagner ce niveau…<byte value="xd"/>
<byte value="xd"/>
États explorés&#xa0;: %1<byte value="xd"/>
Temps&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>This level can be won in %1 steps (level time %2).</source>
        <translation>Ce niveau peut être gagné en %1 pas (temps de jeu %2).</translation>
    </message>
    <message>
        <source>This level can be won in one step (level time %1).</source>
        <translation>Ce niveau peut être gagné en un seul pas (temps de jeu %1).</translation>
    </message>
    <message>
        <source>The search explored %1 states in %2.</source>
        <translation>La recherche a exploré %1 états en %2.</translation>
    </message>
    <message>
        <source>A solution you keep is written into %1.</source>
        <translation>Une solution que vous gardez est écrite dans %1.</translation>
    </message>
    <message>
        <source>The level as checked is not saved in %1 yet: a solution you keep is written when you save the set, if the level is then as it was checked.</source>
        <translation>Le niveau tel que vérifié n’est pas encore enregistré dans %1&#xa0;: une solution que vous gardez sera écrite lorsque vous enregistrerez l’ensemble de niveaux, si le niveau est alors tel qu’il a été vérifié.</translation>
    </message>
    <message>
        <source>This set of levels has not been saved yet: a solution you keep is written beside it when you first save it, if the level is then as it was checked.</source>
        <translation>Cet ensemble de niveaux n’a pas encore été enregistré&#xa0;: une solution que vous gardez sera écrite à côté de lui lors de son premier enregistrement, si le niveau est alors tel qu’il a été vérifié.</translation>
    </message>
    <message>
        <source>This level cannot be won from its start.<byte value="xd"/>
The search explored all %1 states it can reach, in %2.</source>
        <translation>Ce niveau ne peut pas être gagné depuis son début.<byte value="xd"/>
La recherche a exploré les %1 états qu’il peut atteindre, en %2.</translation>
    </message>
    <message>
        <source>The search reached its time limit of %1 without finding a way to win this level.<byte value="xd"/>
It explored %2 states.</source>
        <translation>La recherche a atteint sa limite de temps de %1 sans trouver comment gagner ce niveau.<byte value="xd"/>
Elle a exploré %2 états.</translation>
    </message>
    <message>
        <source>The search reached its memory limit of %1 MB without finding a way to win this level.<byte value="xd"/>
It explored %2 states in %3.</source>
        <translation>La recherche a atteint sa limite de mémoire de %1&#xa0;Mo sans trouver comment gagner ce niveau.<byte value="xd"/>
Elle a exploré %2 états en %3.</translation>
    </message>
    <message>
        <source>The search ended without an answer.<byte value="xd"/>
It explored %1 states in %2.</source>
        <translation>La recherche s’est terminée sans réponse.<byte value="xd"/>
Elle a exploré %1 états en %2.</translation>
    </message>
    <message>
        <source>Creatures and apes that move at random, and a level without a time limit, make the search much longer.</source>
        <translation>Les créatures et les singes qui se déplacent au hasard, et un niveau sans limite de temps, rendent la recherche beaucoup plus longue.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Practice: level %1</source>
        <translation>Exercice&#xa0;: niveau %1</translation>
    </message>
    <message>
        <source>any key: practise it again</source>
        <translation>une touche&#xa0;: s’exercer encore</translation>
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
        <translation>Gâchette haute gauche</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Gâchette haute droite</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>Clic du stick gauche</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Clic du stick droit</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Croix haut</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Croix bas</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Croix gauche</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Croix droite</translation>
    </message>
    <message>
        <source>Stick up</source>
        <translation>Stick vers le haut</translation>
    </message>
    <message>
        <source>Stick down</source>
        <translation>Stick vers le bas</translation>
    </message>
    <message>
        <source>Stick left</source>
        <translation>Stick vers la gauche</translation>
    </message>
    <message>
        <source>Stick right</source>
        <translation>Stick vers la droite</translation>
    </message>
    <message>
        <source>You can only use each pad button for one control.</source>
        <translation>Vous ne pouvez utiliser chaque bouton de la manette que pour une seule commande.</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>&amp;S’exercer</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Regarder</translation>
    </message>
    <message>
        <source>Watch my &amp;best</source>
        <translation>Voir ma &amp;meilleure partie</translation>
    </message>
    <message>
        <source>Play this level alone: no lives lost for good, no high score</source>
        <translation>Jouer ce niveau seul&#xa0;: aucune vie perdue pour de bon, pas de meilleur score</translation>
    </message>
    <message>
        <source>Reach this level in the game first: solve the level before it</source>
        <translation>Atteignez d’abord ce niveau dans le jeu&#xa0;: résolvez le niveau précédent</translation>
    </message>
    <message>
        <source>Watch the level&apos;s solution</source>
        <translation>Regarder la solution du niveau</translation>
    </message>
    <message>
        <source>This set has no solution for this level</source>
        <translation>Cet ensemble de niveaux n’a pas de solution pour ce niveau</translation>
    </message>
    <message>
        <source>Watch your best run of this level</source>
        <translation>Regarder votre meilleure partie de ce niveau</translation>
    </message>
    <message>
        <source>You have not solved this level yet</source>
        <translation>Vous n’avez pas encore résolu ce niveau</translation>
    </message>
    <message>
        <source>Watching at %1× — 1/2/4: speed, Space: pause, . : one step, a move key: take over</source>
        <translation>Lecture à %1× — 1/2/4&#xa0;: vitesse, Espace&#xa0;: pause, .&#xa0;: un pas, une touche de direction&#xa0;: prendre la main</translation>
    </message>
    <message>
        <source>Watching, paused — Space: go on, . : one step, a move key: take over</source>
        <translation>Lecture en pause — Espace&#xa0;: continuer, .&#xa0;: un pas, une touche de direction&#xa0;: prendre la main</translation>
    </message>
    <message>
        <source>This run cannot be played back.</source>
        <translation>Cette partie ne peut pas être rejouée.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Vérifier ce niveau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmControls</name>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Keyboard controls</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Mouse controls</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Pad controls</source>
        <translation>Commandes de la manette</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Quillaby instructions</source>
        <translation>Mode d’emploi de Quillaby</translation>
    </message>
</context>
<context>
    <name>frmHighScores</name>
    <message>
        <source>Clear High Scores</source>
        <translation>Effacer les scores</translation>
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
        <translation>Propriétés du niveau</translation>
    </message>
    <message>
        <source>&amp;Unlimited</source>
        <translation>&amp;Illimité</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Limite de temps&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Name of level:</source>
        <translation>&amp;Nom du niveau&#xa0;:</translation>
    </message>
    <message>
        <source>H&amp;int:</source>
        <translation>In&amp;dice&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>&amp;Keep as solution</source>
        <translation>&amp;Garder comme solution</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Regarder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>frmResize</name>
    <message>
        <source>Resize Level</source>
        <translation>Redimensionner le niveau</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Haut&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>H&amp;eight:</source>
        <translation>Ha&amp;uteur&#xa0;:</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir…</translation>
    </message>
</context>
<context>
    <name>frmStyle</name>
    <message>
        <source>Colour used</source>
        <translation>Couleur utilisée</translation>
    </message>
    <message>
        <source>Modify colours</source>
        <translation>Modifier les couleurs</translation>
    </message>
    <message>
        <source>Normal colour</source>
        <translation>Couleur normale</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Changer…</translation>
    </message>
    <message>
        <source>Adjust colours...</source>
        <translation>Ajuster les couleurs…</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Couleurs d’origine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Texture:</source>
        <translation>&amp;Texture&#xa0;:</translation>
    </message>
</context>
</TS>
