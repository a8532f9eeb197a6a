-- Twin of primes_trial.kivs: the primes below 30,001 found by trial division.
compte, somme = 0, 0
for n = 2, 30000 do
  local d, premier = 2, 1
  while d * d <= n do
    if math.fmod(n, d) == 0 then
      premier = 0
      break
    end
    d = d + 1
  end
  compte = compte + premier
  somme = somme + n * premier
end
print("compte=" .. string.format("%d", compte))
print("somme=" .. string.format("%d", somme))
