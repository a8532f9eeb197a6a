-- Twin of card_deal.kivs: a pack of 52 cards shuffled 12,000 times, four hands of five
-- cards dealt each time and scored by the rules of poker.
local rangs = { "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "valet", "dame", "roi", "as" }
local couleurs = { "coeur", "carreau", "trefle", "pique" }
local noms = { "carte haute", "paire", "double paire", "brelan", "suite", "couleur", "full", "carre", "quinte flush" }
local paquet = {}
for i = 0, 51 do paquet[i] = i end
local graine = 1789

local function score(debut)
  local par_rang, par_couleur = {}, { 0, 0, 0, 0 }
  for r = 0, 12 do par_rang[r] = 0 end
  for i = debut, debut + 4 do
    local c = paquet[i]
    par_rang[c % 13] = par_rang[c % 13] + 1
    par_couleur[c // 13 + 1] = par_couleur[c // 13 + 1] + 1
  end
  local paires, brelans, carres, distincts, bas, haut = 0, 0, 0, 0, 13, -1
  for r = 0, 12 do
    local n = par_rang[r]
    if n == 2 then paires = paires + 1 end
    if n == 3 then brelans = brelans + 1 end
    if n == 4 then carres = carres + 1 end
    if n > 0 then
      distincts = distincts + 1
      bas = math.min(bas, r)
      haut = math.max(haut, r)
    end
  end
  local suite = distincts == 5 and (haut - bas == 4 or
    (par_rang[12] > 0 and par_rang[0] > 0 and par_rang[1] > 0 and par_rang[2] > 0 and par_rang[3] > 0))
  local couleur = math.max(par_couleur[1], par_couleur[2], par_couleur[3], par_couleur[4]) == 5
  if suite and couleur then return 8
  elseif carres > 0 then return 7
  elseif brelans > 0 and paires > 0 then return 6
  elseif couleur then return 5
  elseif suite then return 4
  elseif brelans > 0 then return 3
  elseif paires > 1 then return 2
  elseif paires > 0 then return 1
  end
  return 0
end

local function ecrire(debut)
  local cartes = {}
  for i = debut, debut + 4 do
    local c = paquet[i]
    cartes[#cartes + 1] = rangs[c % 13 + 1] .. " de " .. couleurs[c // 13 + 1]
  end
  return table.concat(cartes, "/")
end

local sortes, gagnants = {}, { 0, 0, 0, 0 }
for s = 0, 8 do sortes[s] = 0 end
local meilleure, main = -1, ""
for donne = 1, 12000 do
  for i = 51, 1, -1 do
    graine = (graine * 8121 + 28411) % 134456
    local j = graine % (i + 1)
    paquet[i], paquet[j] = paquet[j], paquet[i]
  end
  local gagnant, plus_haute = 0, -1
  for donneur = 0, 3 do
    local s = score(donneur * 5)
    sortes[s] = sortes[s] + 1
    if s > plus_haute then plus_haute, gagnant = s, donneur end
    if s > meilleure then
      meilleure = s
      main = ecrire(donneur * 5)
    end
  end
  gagnants[gagnant + 1] = gagnants[gagnant + 1] + 1
end
for s = 0, 8 do print("sortes[" .. s .. "]=" .. sortes[s]) end
for g = 0, 3 do print("gagnants[" .. g .. "]=" .. gagnants[g + 1]) end
print("meilleure=" .. meilleure)
print("sorte$=" .. noms[meilleure + 1])
print("main$=" .. main)
