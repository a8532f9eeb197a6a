#include "base/language_table.h"

#include "base/data_file.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/start_writes.h"
#include "base/text.h"

#include <algorithm>
#include <system_error>

namespace base {

namespace {

// Texts 653 and 655 have no use and are left empty.
constexpr std::array<std::string_view, LanguageTextCount> builtInTexts {
    "Commandes", // 1
    "Fermer", // 2
    "Exporter", // 3
    "Rouge", // 4
    "Vert", // 5
    "Bleu", // 6
    "Multimedia", // 7
    "Quitter", // 8
    "Bureau", // 9
    "Editeur", // 10
    "Windows", // 11
    "Editeur Kiv", // 12
    "Arret", // 13
    "Int\xE9gr\xE9s", // 14
    "Logiciels KIV", // 15
    "Poubelle", // 16
    "Divers", // 17
    "Annuler", // 18
    "Cr\xE9" "er theme", // 19
    "Nouveau groupe", // 20
    "Renommer un r\xE9pertoire", // 21
    "Renommer un fichier", // 22
    "Cr\xE9" "er un theme", // 23
    "Creer un enregistrement", // 24
    "Supprimer", // 25
    "Stocker les notes", // 26
    "Script", // 27
    "Code sources", // 28
    "Ressources", // 29
    "Fonctions", // 30
    "Extraire", // 31
    "Remplacer", // 32
    "Remplacer un fichier", // 33
    "Texte", // 34
    "Th\xE8mes", // 35
    "Supprimer un theme", // 36
    "Renommer", // 37
    "Nouveau fichier", // 38
    "Stocker un texte", // 39
    "Stocker", // 40
    "M\xE9moriser une couleur", // 41
    "Adopter cette couleur", // 42
    "Imprimer", // 43
    "Infos", // 44
    "zero", // 45
    "un", // 46
    "deux", // 47
    "trois", // 48
    "quatre", // 49
    "cinq", // 50
    "six", // 51
    "sept", // 52
    "huit", // 53
    "neuf", // 54
    "dix", // 55
    "onze", // 56
    "douze", // 57
    "treize", // 58
    "quatorze", // 59
    "quinze", // 60
    "seize", // 61
    "dix-sept", // 62
    "dix-huit", // 63
    "dix-neuf", // 64
    "dix", // 65
    "vingt", // 66
    "trente", // 67
    "quarante", // 68
    "cinquante", // 69
    "soixante", // 70
    "soixante-dix", // 71
    "quatre-vingt", // 72
    "quatre-vingt-dix", // 73
    "mille", // 74
    "million", // 75
    "millard", // 76
    "mille", // 77
    "moins", // 78
    "cent", // 79
    "Execution impossible", // 80
    "Inconnu", // 81
    "Amovible", // 82
    "Fixe", // 83
    "R\xE9seau", // 84
    "CD-ROM", // 85
    "Disque RAM", // 86
    "Dimanche", // 87
    "Lundi", // 88
    "Mardi", // 89
    "Mercredi", // 90
    "jeudi", // 91
    "Vendredi", // 92
    "Samedi", // 93
    "Janvier", // 94
    "F\xE9vrier", // 95
    "Mars", // 96
    "Avril", // 97
    "Mai", // 98
    "Juin", // 99
    "Juillet", // 100
    "Aout", // 101
    "Septembre", // 102
    "Octobre", // 103
    "Novembre", // 104
    "decembre", // 105
    "Connection", // 106
    "Stocker un mod\xE8le", // 107
    "Nouveau th\xE9me", // 108
    "Bloc plein - Changez de bloc", // 109
    "Termin\xE9 sur erreur", // 110
    "Erreur dans ", // 111
    "Introuvable", // 112
    "Erreur dans le programme", // 113
    "Erreur dans le script a la ligne ", // 114
    "Retour : ", // 115
    "Vous devez choisir un programme", // 116
    "L'archive a \xE9t\xE9 cr\xE9" "e", // 117
    "La zone d'\xE9" "dition est vide", // 118
    "L'archive a \xE9t\xE9 extraite", // 119
    "Mise a jours effectu\xE9", // 120
    "Vous devez entrer un nom de groupe", // 121
    "Ce groupe existe d\xE9ja", // 122
    "Le groupe est cr\xE9" "e", // 123
    "Pas de bloc instruction a coder", // 124
    "Selectionnez un bloc", // 125
    "Vous devez stocker le fichier", // 126
    "Le fichier est trop grand", // 127
    "Vous devez choisir un th\xE8me", // 128
    "Documentation introuvable", // 129
    "Fonction introuvable", // 130
    "Vous devez placer le curseur sur une ligne", // 131
    "Impossible avec la selection actuelle", // 132
    "Fichier introuvable", // 133
    "Incompatibilit\xE9 de version detect\xE9", // 134
    "Impossible a charger", // 135
    "Pas de programme en m\xE9moire", // 136
    "Zoom -", // 137
    "Zoom +", // 138
    "Importer", // 139
    "Supprime un theme", // 140
    "Executer", // 141
    "Encoder", // 142
    "Mise a jours", // 143
    "Recharger", // 144
    "Projet KIV", // 145
    "Groupe", // 146
    "Appliquer", // 147
    "Favoris", // 148
    "NOTE", // 149
    "Supprimer un fichier", // 150
    "Nettoyer", // 151
    "Mise a jours", // 152
    "Restaurer", // 153
    "Visible", // 154
    "Invisible", // 155
    "Le logiciel est stock\xE9", // 156
    "Vous devez entrer deux fois le m\xEAme mot de passe", // 157
    "Impossibler a executer", // 158
    "Poste indisponible", // 159
    "Documentation", // 160
    "Normal", // 161
    "Gras", // 162
    "Italique", // 163
    "Soulign\xE9", // 164
    "Liste", // 165
    "Droite", // 166
    "Centre", // 167
    "Gauche", // 168
    "Demarrer HTTP", // 169
    "Arreter HTTP", // 170
    "Inserer une image", // 171
    "Repertoire", // 172
    "Memo", // 173
    "Base", // 174
    "M\xE9moriser", // 175
    "Effacer cette m\xE9morisation", // 176
    "Nouvelle m\xE9morisation", // 177
    "Son nom", // 178
    "Nom de r\xE9pertoire", // 179
    "Renommer un r\xE9pertoire", // 180
    "Renommer un fichier", // 181
    "Nom de fichier", // 182
    "Ce fichier existe d\xE9ja", // 183
    "Reinitialiser", // 184
    "Logiciel", // 185
    "Derouler", // 186
    "Icone", // 187
    "Nom EXE", // 188
    "Fichier", // 189
    "Association", // 190
    "Tester", // 191
    "Valider", // 192
    "Effacer", // 193
    "Mes Documents", // 194
    "Decoder", // 195
    "Mot de passe", // 196
    "Mot de passe incorrect", // 197
    "Fichier encod\xE9", // 198
    "Fichier normal", // 199
    "Editeur graphique", // 200
    "Inserer un titre", // 201
    "Fonte", // 202
    "Orientation", // 203
    "Dimensions", // 204
    "Couleur principale", // 205
    "Couleur secondaire", // 206
    "Inverser les couleurs", // 207
    "Pixels", // 208
    "Charger", // 209
    "Nouveau", // 210
    "Acquerir", // 211
    "Edition", // 212
    "Mode passif", // 213
    "Tracer une ellipse", // 214
    "Tracer un arc de cercle", // 215
    "Tracer un rectangle", // 216
    "Trac\xE9 libre", // 217
    "Tracer une ligne", // 218
    "Tracer brush", // 219
    "Projeter des pixels", // 220
    "Etaler", // 221
    "D\xE9grad\xE9", // 222
    "Remplissage", // 223
    "Extraire une couleur", // 224
    "Remplacer une couleur", // 225
    "Objets graphique", // 226
    "D\xE9" "faire", // 227
    "Refaire", // 228
    "M\xE9moriser", // 229
    "Loupe", // 230
    "Outils", // 231
    "Dimensions", // 232
    "Extraire", // 233
    "Miroir horizontal", // 234
    "Miroir vertical", // 235
    "Encadrement", // 236
    "Pivoter", // 237
    "Pivoter a droite", // 238
    "Reflet horizontal", // 239
    "Reflet vertical", // 240
    "Inserer un titre", // 241
    "Noir et blanc", // 242
    "Encre mode 1", // 243
    "Encre mode 2", // 244
    "Encre mode 3", // 245
    "Encre mode 4", // 246
    "Encre mode 5", // 247
    "Encre mode 6", // 248
    "Luminuosit\xE9", // 249
    "Augmenter l'intensit\xE9", // 250
    "Eclaircir", // 251
    "Assombrir", // 252
    "Reduire l'intensit\xE9", // 253
    "Augmenter le contraste", // 254
    "R\xE9" "duire le contraste", // 255
    "Augmenter la saturation", // 256
    "Reduire la saturation", // 257
    "Effets", // 258
    "Afiner", // 259
    "Afine plus", // 260
    "Lisser", // 261
    "Flou", // 262
    "Diffusion", // 263
    "Diffuse plus", // 264
    "Dilater", // 265
    "Eroder", // 266
    "Ajouter du bruit", // 267
    "Coloriser", // 268
    "Negatif", // 269
    "Aquarelle", // 270
    "Tracer une grille", // 271
    "Pixeliser", // 272
    "Relief", // 273
    "Relief entrant", // 274
    "Relief sortant", // 275
    "Tissus", // 276
    "Contour", // 277
    "Horizontal", // 278
    "Vertical", // 279
    "Horizontal transparent", // 280
    "Vertical transparent", // 281
    "Couleur avant plan", // 282
    "Couleur de fond", // 283
    "Peindre", // 284
    "Distance", // 285
    "Diagonal", // 286
    "Assombrir horizontal", // 287
    "Eclaircir horizontal", // 288
    "Assombrir vertical", // 289
    "Eclaircir vertical", // 290
    "Taux", // 291
    "Rectangle", // 292
    "Rectangle plus remplissage", // 293
    "Rectangle plus coins circulaires", // 294
    "Ellipse", // 295
    "Ellipse plus remplissage", // 296
    "Encadrement blanc", // 297
    "Encadrement noir", // 298
    "Largeur de bordure", // 299
    "M\xE9moriser l'image", // 300
    "Charger la m\xE9morisation", // 301
    "Recharger une image", // 302
    "Dans le r\xE9pertoire", // 303
    "Choix du r\xE9pertoire", // 304
    "Nouvelle feuille", // 305
    "Images", // 306
    "Couleur transparente", // 307
    "Couleur", // 308
    "D\xE9" "but", // 309
    "Fin", // 310
    "Creer un groupe", // 311
    "Renommer un groupe", // 312
    "Format", // 313
    "Supprimer un groupe", // 314
    "Charger un fichier", // 315
    "Stopper", // 316
    "Nom de groupe", // 317
    "Ce groupe existe d\xE9ja", // 318
    "Ajouter un titre", // 319
    "Supprimer un titre", // 320
    "Editeur de texte", // 321
    "Navigateur intranet", // 322
    "Page principale", // 323
    "Titre", // 324
    "Frame", // 325
    "Adresse", // 326
    "Precedent", // 327
    "Recharger", // 328
    "Suivant", // 329
    "Stopper", // 330
    "Accueil", // 331
    "Enregistrer sous ..", // 332
    "Analyser le code", // 333
    "Nettoyer les caches", // 334
    "Taille de fonte", // 335
    "La liste des caches n'existe pas", // 336
    "Les caches ont \xE9t\xE9s vid\xE9s", // 337
    "Nb  fichiers retir\xE9s des caches ", // 338
    "Detection des caches", // 339
    "Nettoyage Auto des caches", // 340
    "Gestion des caches", // 341
    "Adresses", // 342
    "Creer un carnet d'adresse", // 343
    "Supprimer un carnet d'adresse", // 344
    "Ajouter une adresse", // 345
    "Supprimer une adresse", // 346
    "KIV Securis\xE9", // 347
    "KIV Natif", // 348
    "Echec du telechargement", // 349
    "Echec lors du chargement", // 350
    "Logiciels KIV", // 351
    "S\xE9" "curit\xE9 KIV : Fonction non autoris\xE9", // 352
    "Gestion de contenus", // 353
    "Gestion Qar OS", // 354
    "Environnement com", // 355
    "Ajouter un logiciel", // 356
    "Supprimer un logiciel", // 357
    "Veuillez redemarrer Qar Os.", // 358
    "Erreur", // 359
    "Supprimer un texte", // 360
    "Diagonal transparent", // 361
    "Registre", // 362
    "Assombrir crois\xE9", // 363
    "Eclaircir crois\xE9", // 364
    "Sans nom", // 365
    " .. M\xE9moire pleine ..", // 366
    "D\xE9passement de d\xE9lais", // 367
    "Documentation Kiv", // 368
    "Bureautique", // 369
    "Gestion", // 370
    "Repertoire source", // 371
    "Repertoire cible", // 372
    "Creer une cat\xE9gorie", // 373
    "Supprimer une cat\xE9gorie", // 374
    "Creer un r\xE9pertoire", // 375
    "Supprimer un r\xE9pertoire", // 376
    "Reconfigurer l'interface", // 377
    "Stocker un logiciel", // 378
    "Bureau Source", // 379
    "Bureau Cible", // 380
    "Copier", // 381
    "Creer", // 382
    "Vider", // 383
    "Logiciel", // 384
    "Taille", // 385
    "Repertoire RLA", // 386
    "Archive RLA", // 387
    "Archiveur", // 388
    "Infos archive", // 389
    "Description archive", // 390
    "Type archive", // 391
    "Nom archive", // 392
    "Taille archive", // 393
    "Date archive", // 394
    "Installation", // 395
    "Archiver", // 396
    "Vous ne pouvez pas archiver le theme systeme", // 397
    "Infos mises a jours", // 398
    "Vous ne pouvez pas installer dans le theme principal", // 399
    "Ce theme existe d\xE9ja", // 400
    "Archive install\xE9" "e avec succ\xE9s", // 401
    "Creer un site", // 402
    "Wysiwyg", // 403
    "Script", // 404
    "Web", // 405
    "Vous devez choisir un site", // 406
    "Retrait a droite", // 407
    "Retrait a gauche", // 408
    "Liste numerot\xE9", // 409
    "Liste a puce", // 410
    "Saut de ligne", // 411
    "Paragraphe", // 412
    "Caract\xE9res sp\xE9" "ciaux", // 413
    "Supprimer un site", // 414
    "Creer une page", // 415
    "Renommer une page", // 416
    "Supprimer une page", // 417
    "Pages du site", // 418
    "Alignement", // 419
    "Marge a droite", // 420
    "Marge a gauche", // 421
    "Marge en haut", // 422
    "Marge en bas", // 423
    "Nom de paragraphe", // 424
    "Aligner a droite", // 425
    "Aligner a gauche", // 426
    "Centrer", // 427
    "Justifier", // 428
    "Couper", // 429
    "Copier", // 430
    "Coller", // 431
    "Tout selectionner", // 432
    "Fonte", // 433
    "Guillemet", // 434
    "Guillemet Gauche", // 435
    "Guillemet Droite", // 436
    "Virgule", // 437
    "Symbole inf\xE9rieur", // 438
    "Symbole sup\xE9rieur", // 439
    "Symbole ET", // 440
    "Bulle", // 441
    "Apostrophe", // 442
    "Fleche vers la gauche", // 443
    "Fl\xE9" "che vers la droite", // 444
    "Fl\xE9" "che vers le haut", // 445
    "Fl\xE9" "che vers le bas", // 446
    "Fleches Droite et Gauche", // 447
    "Cellule Pleine", // 448
    "Losange", // 449
    "1  Espace  ", // 450
    "2  Espaces", // 451
    "4  Espaces", // 452
    "6  Espaces", // 453
    "8  Espaces", // 454
    "10 Espaces", // 455
    "12 Espaces", // 456
    "14 Espaces", // 457
    "Param\xE8tres \xE9" "cran", // 458
    "Marge de droite", // 459
    "Marge de gauche", // 460
    "Marge du bas", // 461
    "Marge du haut", // 462
    "Couleur de fond", // 463
    "Couleur de texte", // 464
    "Couleur de liens", // 465
    "Couleur de lien actif", // 466
    "Couleur de lien visit\xE9", // 467
    "Cadrage de la page", // 468
    "Fond vid\xE9o fixe", // 469
    "Charger une image", // 470
    "Choix", // 471
    "Inserer une image", // 472
    "Libre", // 473
    "Largeur", // 474
    "Hauteur", // 475
    "Bordure", // 476
    "Espace vertical", // 477
    "Espace  horizontal", // 478
    "Aligner", // 479
    "L\xE9gende", // 480
    "Rien", // 481
    "Cadre", // 482
    "D\xE9tail", // 483
    "Liaison", // 484
    "Page du site", // 485
    "Liaison par saisie", // 486
    "Page pr\xE9" "c\xE9" "dente", // 487
    "Cr\xE9" "ation d'un bouton", // 488
    "Adresse HTTP", // 489
    "Nom de fichier", // 490
    "Dans la frame", // 491
    "Nouvel \xE9" "cran", // 492
    "Ecran vierge", // 493
    "Rien", // 494
    "Rollover", // 495
    "Image de base", // 496
    "Image rollover", // 497
    "Cible", // 498
    "Infobulle", // 499
    "Label du rollover", // 500
    "Disposition", // 501
    "Mode", // 502
    "Nouvelle frame", // 503
    "Nom de la frame", // 504
    "Aligner au centre", // 505
    "Ne pas aligner", // 506
    "Cr\xE9" "er une liaison", // 507
    "Effacer la liaison", // 508
    "Fichier du site", // 509
    "Calque", // 510
    "Nom du calque", // 511
    "Tableau", // 512
    "Visualiser \"", // 513
    "Une colonne", // 514
    "Sans titre", // 515
    "Deux colonnes", // 516
    "Trois colonnes", // 517
    "Quatre colonnes", // 518
    "Nb lignes et hauteur", // 519
    "Dimentions", // 520
    "Largeur de bordure", // 521
    "Espace entre cellule", // 522
    "Cellule 1", // 523
    "Cellule 2", // 524
    "Cellule 3", // 525
    "Cellule 4", // 526
    "Cellule Titre", // 527
    "Avec titre", // 528
    "Charger les parametres", // 529
    "Stocker les parametres", // 530
    "Image", // 531
    "Couleur", // 532
    "Oui", // 533
    "Non", // 534
    "Index", // 535
    "Coordonn\xE9s", // 536
    "Affichage", // 537
    "Largeur en pourcentage", // 538
    "Hauteur en pourcentage", // 539
    "Fichier a afficher", // 540
    "Bordures", // 541
    "Avec bordure", // 542
    "Pas de bordure", // 543
    "Sites intranet", // 544
    "Champ", // 545
    "Image de fond", // 546
    "Carnet d'adresse", // 547
    "Infos", // 548
    "Inserer", // 549
    "Modifier", // 550
    "Nom", // 551
    "Adresse", // 552
    "Telephone", // 553
    "Contact", // 554
    "Apparence", // 555
    "Effet au prochain demarrage", // 556
    "Langage", // 557
    "Editeur de site", // 558
    "Musique", // 559
    "Video", // 560
    "Photos", // 561
    "Configuration", // 562
    "Rechercher", // 563
    "Ecouter", // 564
    "Stopper", // 565
    "Suivant", // 566
    "Pr\xE9" "c\xE9" "dent", // 567
    "Nom", // 568
    "Titre", // 569
    "Dur\xE9" "e", // 570
    "Groupe", // 571
    "Liste", // 572
    "Creer un groupe", // 573
    "Creer une liste", // 574
    "Pause", // 575
    "Stop", // 576
    "Lecture", // 577
    "Quadrillage", // 578
    "Repertoire MP3", // 579
    "Repertoire videos", // 580
    "Repertoire images", // 581
    "Collecter", // 582
    "Edition du site Accueil", // 583
    "Edition du parc de site", // 584
    "Reseau", // 585
    "Local", // 586
    "Impossible avec des logiciels reseau.", // 587
    "Site accueil", // 588
    "Cette archive ne convient pas", // 589
    "Veuillez selectionner un r\xE9pertoire", // 590
    "Graver", // 591
    "La capacit\xE9 du CD est d\xE9pass\xE9", // 592
    "Codec audio ACM introuvable", // 593
    "La cr\xE9" "ation du CD a \xE9" "chou\xE9", // 594
    "le CD a \xE9t\xE9 cr\xE9" "e avec succ\xE9s", // 595
    "Formater", // 596
    "Erreur de formatage", // 597
    "Le disque est format\xE9", // 598
    "Le disque ne convient pas", // 599
    "Extraire un CD", // 600
    "Extraction termin\xE9 avec succ\xE9s", // 601
    "Extraction termin\xE9 avec erreur", // 602
    "Artiste", // 603
    "Titre", // 604
    "Nommer la piste", // 605
    "Tout", // 606
    "Vous devez nommer les pistes", // 607
    "Enregistrer", // 608
    "Vous devez nommer l'enregistrement mp3", // 609
    "Finaliser", // 610
    "Lecteur CD", // 611
    "Portrait", // 612
    "Paysage", // 613
    "Pao", // 614
    "Monter", // 615
    "Decendre", // 616
    "Archiver un parc", // 617
    "Archiver un site", // 618
    "Parc de sites", // 619
    "Site intranet", // 620
    "Mod\xE8le", // 621
    "Bureau syst\xE8me", // 622
    "Installer", // 623
    "Vierge", // 624
    "Mod\xE8le de site", // 625
    "Fondre", // 626
    "Undo", // 627
    "Creer MP3", // 628
    "Creer le fichier MP3", // 629
    "Normaliser", // 630
    "Imprimer la liste", // 631
    "Manipuler", // 632
    "DECOMPRESSION MP3", // 633
    "Generateurs", // 634
    "Scan des repertoires", // 635
    "Generateur de CMS", // 636
    "Gestion", // 637
    "Demarrage", // 638
    "Qar OS visible", // 639
    "Qar OS invisible", // 640
    "Qar OS ZEZIV", // 641
    "Antipop OFF", // 642
    "Antipop ON", // 643
    "Traitement termin\xE9", // 644
    "Gestion de fichier", // 645
    "Copier un repertoire", // 646
    "Supprimer des fichiers", // 647
    "Copier des fichiers", // 648
    "Le lecteur est plein", // 649
    "L'application par d\xE9" "faut est inconnue", // 650
    "Arret du pc en fin de lecture", // 651
    "Lire suivant", // 652
    "", // 653
    "Localiser", // 654
    "", // 655
    "Langage Kiv", // 656
    "Tiny C", // 657
    "Aide", // 658
    "Compiler", // 659
    "Include", // 660
    "Creer un projet", // 661
    "Compilation termin\xE9 avec succ\xE9s", // 662
    "Compilation termin\xE9 sur erreur", // 663
    "Barre des tacjes windows", // 664
};

bool fileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}

std::string_view builtInLanguageText(int n)
{
    if (n < 1 || n > LanguageTextCount)
        return {};
    return builtInTexts[n - 1];
}

LanguageTable::LanguageTable()
{
    for (int n = 1; n <= LanguageTextCount; ++n)
        m_texts[n] = builtInLanguageText(n);
}

const std::string& LanguageTable::text(int n) const
{
    static const std::string none;
    if (n < 1 || n > LanguageTextCount)
        return none;
    return m_texts[n];
}

void LanguageTable::setText(int n, std::string text)
{
    if (n >= 1 && n <= LanguageTextCount)
        m_texts[static_cast<std::size_t>(n)] = std::move(text);
}

bool LanguageTable::readLines(std::string_view bytes)
{
    if (bytes.empty())
        return false;
    std::size_t start = 0;
    int n = 1;
    for (; n <= LanguageTextCount && start < bytes.size(); ++n) {
        const auto end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        m_texts[n] = trimBlanks(bytes.substr(start, end - start)).bytes();
        start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    // A file that ends early leaves the last text read in every place after it.
    std::fill(m_texts.begin() + n, m_texts.end(), m_texts[n - 1]);
    return true;
}

bool LanguageTable::read(const std::filesystem::path& file)
{
    std::string bytes;
    return readWholeFile(file, bytes) && readLines(bytes);
}

namespace {

bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to, StartWrites& writes)
{
    std::string bytes;
    return readWholeFile(from, bytes) && writes.write(to, bytes);
}

}

LanguageSource LanguageTable::load(const InstallFolder& folder, std::string_view systemLanguageName, StartWrites& writes)
{
    *this = LanguageTable();
    const auto languageFile = *folder.path("lang.dat");
    const auto existingLanguageFile = *folder.find("lang.dat");
    if (fileExists(existingLanguageFile) && !writes.writeAgain())
        return read(existingLanguageFile) ? LanguageSource::LanguageFile : LanguageSource::BuiltIn;

    // The French file is the start's own; one it writes again is no file to copy.
    const auto frenchFile = *folder.find("local\\french.dat");
    const bool frenchWanted = writes.writeAgain() || !fileExists(frenchFile);
    const auto systemFile = folder.find(base::TextView("local\\" + std::string(systemLanguageName) + ".dat"));
    if (systemFile && fileExists(*systemFile) && !(frenchWanted && *systemFile == frenchFile)
        && copyFile(*systemFile, languageFile, writes)) {
        if (read(languageFile))
            return LanguageSource::CopiedFile;
        *this = LanguageTable();
        return LanguageSource::BuiltIn;
    }

    writes.write(languageFile, fileBytes());
    if (frenchWanted)
        writes.write(*folder.path("local\\french.dat"), fileBytes());
    return LanguageSource::BuiltIn;
}

std::string LanguageTable::fileBytes() const
{
    DataFileWriter writer;
    for (int n = 1; n <= LanguageTextCount; ++n)
        writer.writeLine(m_texts[n]);
    return writer.bytes();
}

bool LanguageTable::save(const std::filesystem::path& file, std::string* error) const
{
    return writeWholeFile(file, fileBytes(), error);
}

}
