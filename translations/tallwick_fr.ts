<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>Nb de lingots</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>Saisissez ici le nombre de lingots.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>Calculer le prix pour le nombre de lingots</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>Affiche le coût actuel.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>Saisissez ici le prix.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>Ajouter le coût au coût total</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>Affiche le coût total</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>Réinitialise tous les champs</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>Affiche des informations sur le programme</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>Écrit par %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>Veuillez saisir le prix et le nombre de lingots.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>Veuillez saisir le prix.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>Veuillez saisir le nombre de lingots.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>Le prix n’est pas un nombre valide.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>Le nombre de lingots n’est pas un nombre valide.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>Le coût est trop élevé.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>Le coût total n’est pas un nombre valide.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>Le coût total est trop élevé.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tallwick&apos;s calculations could not start in this browser: %1</source>
        <translation>Les calculs de Tallwick n’ont pas pu démarrer dans ce navigateur : %1</translation>
    </message>
</context>
</TS>
